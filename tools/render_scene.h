// The 3D board scene of one style: the board on its table under the style's light, and one
// piece standing on it.
#pragma once

#include <array>
#include <cstdint>

#include "tools/render_camera.h"
#include "tools/render_styles.h"

// Sizes in cells.
constexpr double BOARD_SIZE = 12;
constexpr double PIECE_RADIUS = 0.38;
constexpr double DISC_HEIGHT = 0.19;
constexpr double FRAME_WIDTH = 0.6;
constexpr double BOARD_THICKNESS = 0.45;

struct Piece {
    Vec3 base;  // middle of its foot on the board
    bool king;
    uint32_t seed;  // pebbles each get their own shape
};

// What a ray sees of a piece: whether the piece changes the ray's colour at all (it covers or
// shades the board there), whether it meets the piece itself and there a king's crown, and the
// colour for the white and for the black piece.
struct PieceView {
    bool touched;
    bool body;
    bool crown;
    std::array<Vec3, 2> colour;
};

class Scene {
  public:
    // Shadows are cast by a broad light just in front of the board, so that a piece's shadow
    // falls behind it and stays on its own square; seen from straight above they may come
    // from overhead instead.
    enum class Shadows { front, overhead };
    Scene(const Style& style, const Camera& camera, Shadows shadows = Shadows::front);

    const Camera& camera() const { return camera_; }
    const Style& style() const { return style_; }

    // The colour along the ray with no piece on the board.
    Vec3 trace(const Ray& ray) const;
    // The same with one piece standing on the board.
    PieceView trace(const Ray& ray, const Piece& piece) const;
    // Whether the piece changes the colour along the ray; much cheaper than tracing it.
    bool touches(const Ray& ray, const Piece& piece) const;

    // Extent of a piece: radius and height, and how far its shadow reaches from its axis.
    double radius(const Piece& piece) const;
    double height(const Piece& piece) const;
    double reach(const Piece& piece) const;
    // The darkening round its foot, and the far end of its cast shadow with its half width.
    double contact_reach(const Piece& piece) const;
    Vec3 shadow_end(const Piece& piece) const;
    double shadow_reach(const Piece& piece) const;
    // How much light the piece leaves at point p of the board's plane (1: no shadow).
    double shade_from_piece(const Piece& piece, Vec3 p) const;

  private:
    Vec3 background(const Ray& ray, const Piece* piece, bool& touched) const;
    Vec3 shade_board(const Ray& ray, Vec3 p, double shade) const;
    Vec3 shade_table(const Ray& ray, Vec3 p) const;
    Vec3 shade_side(const Ray& ray, Vec3 p) const;
    Vec3 lit(const SurfaceSample& s, const Surface& m, Vec3 d, double shade) const;
    Vec3 environment(Vec3 direction) const;
    double piece_distance(const Piece& piece, Vec3 q) const;
    bool on_crown(const Piece& piece, Vec3 q, Vec3 n) const;
    bool hit_piece(const Ray& ray, const Piece& piece, Vec3& q) const;
    Vec3 shade_piece(const Piece& piece, const PieceLook& look, Vec3 q, Vec3 n, Vec3 d,
                     double occlusion) const;

    const Style& style_;
    Camera camera_;
    Vec3 cast_;
};
