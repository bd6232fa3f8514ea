/*
 * Finds the colour along a ray by working out where it lands. A piece, if given, is tried first by
 * stepping along its distance field; a ray that misses it goes on to the board's top, the front
 * side of the board or the table, with the piece's shadow applied on the top. Board and frame lie
 * on the plane y = 0, z grows towards the viewer, and the table is BOARD_THICKNESS lower. Nothing
 * changes after construction, so rays can be traced in whatever order.
 */
#include "tools/render_scene.h"

namespace {

// The key light comes from the front left and above.
const Vec3 KEY = normalize({-0.45, 1.0, 0.6});
const Vec3 FILL = normalize({0.9, 0.5, 0.25});
// This light lies behind the board and shows up in reflections alone, through environment(); it
// adds nothing to the direct light.
const Vec3 SOFTBOX = normalize({-0.35, 0.8, -0.5});
constexpr double CONTACT = 0.05;  // reach of the darkening round a piece's foot

// Half width of the soft edge of a shadow cast from height h.
double penumbra(double h) {
    // The edge blurs with height: 0.015 at the foot, 0.034 from the top of a man 0.19 high.
    return 0.015 + 0.1 * h;
}

double sq(double v) {
    return v * v;
}
double pow5(double v) {
    return sq(sq(v)) * v;
}

// A man: a short cylinder with rounded edges, a ridged rim and two rings on its top.
double disc_distance(Vec3 q) {
    const double rho = distance2d(q.x, q.z);
    const double edge = 0.045;
    double ridge = 0;
    if (rho > PIECE_RADIUS - 0.03 && q.y > 0.04 && q.y < 0.15) {
        const double side = smoothstep(0.04, 0.08, q.y) * (1 - smoothstep(0.11, 0.15, q.y));
        // 36 ridges go round the rim. The side factor fades them out towards top and bottom, so
        // that the rounded edges stay smooth.
        ridge = side * 0.004 * std::cos(std::atan2(q.z, q.x) * 36);
    }
    double y = q.y;
    // A larger y makes the point seem farther above the top, so the surface sinks there: a groove
    // 0.010 deep at radius 0.25 and one 0.007 deep at 0.14.
    if (q.y > DISC_HEIGHT / 2 && rho < 0.3)
        y += 0.010 * std::exp(-sq((rho - 0.25) / 0.018)) +
             0.007 * std::exp(-sq((rho - 0.14) / 0.015));
    const double dx = rho + ridge - (PIECE_RADIUS - edge);
    const double dy = std::abs(y - DISC_HEIGHT / 2) - (DISC_HEIGHT / 2 - edge);
    // The profile is a box shrunk by the edge radius; taking that radius off the distance grows it
    // back to full size with round corners.
    return std::min(std::max(dx, dy), 0.0) + distance2d(std::max(dx, 0.0), std::max(dy, 0.0)) -
           edge;
}

// A pebble: a flattened ellipsoid with a gently uneven skin.
double pebble_distance(Vec3 q, Vec3 radii, uint32_t seed) {
    const Vec3 a = {q.x / radii.x, q.y / radii.y, q.z / radii.z};
    const Vec3 b = {a.x / radii.x, a.y / radii.y, a.z / radii.z};
    const double k0 = length(a), k1 = length(b);
    // An estimate of the distance, zero on the ellipsoid where k0 is 1, and exact for a sphere.
    // The noise moves the skin by at most 0.003, which the margin in hit_piece must cover.
    return k0 * (k0 - 1) / k1 + 0.006 * (value_noise(q * 7, seed) - 0.5);
}

struct PebbleForm {
    Vec3 radii;
    double cos_a, sin_a;
};
PebbleForm pebble_form(uint32_t seed) {
    // Half a turn is enough, since an ellipse looks the same after it.
    const double turn = unit(hash32(seed)) * 3.14159;
    return {{PIECE_RADIUS * (0.93 + 0.05 * unit(hash32(seed + 1))), 0.105,
             PIECE_RADIUS * (0.84 + 0.08 * unit(hash32(seed + 2)))},
            std::cos(turn),
            std::sin(turn)};
}
// With a half height of 0.105 the stone dips slightly below the board, so it rests on a patch and
// not on a point. A king's second stone is centred PEBBLE_STEP higher and sinks into the first.
constexpr double PEBBLE_MIDDLE = 0.1;
constexpr double PEBBLE_STEP = 0.17;

// The crown inlaid on a king's top, in units of its half width, b pointing away from the
// viewer so that it stands upright in the picture.
bool in_crown(double a, double b) {
    if (std::abs(a) > 0.8 || b < -0.55) return false;
    const double d = std::min({std::abs(a + 0.72), std::abs(a), std::abs(a - 0.72)});
    // A solid band up to b = -0.2 carries three spikes that reach 0.5 at their tips. Midway
    // between two tips d is 0.36 and the spike's edge is at -0.184, so the notches end just above
    // the band. The last test adds a ball over each tip.
    if (b <= -0.2 || b < 0.5 - 1.9 * d) return true;
    return distance2d(d, b - 0.6) < 0.12;
}

}  // namespace

// The style is kept by reference and must outlive the scene; those returned by style() do. The
// casting direction is separate from KEY, which still does the shading, so changing one leaves the
// other alone.
Scene::Scene(const Style& style, const Camera& camera, Shadows shadows)
    : style_(style),
      camera_(camera),
      cast_(shadows == Shadows::front ? normalize({0.0, 1.0, 0.3}) : Vec3{0, 1, 0}) {}

double Scene::radius(const Piece&) const {
    return PIECE_RADIUS;
}

double Scene::height(const Piece& piece) const {
    if (style_.shape == Shape::pebble)
        return PEBBLE_MIDDLE + 0.11 + (piece.king ? PEBBLE_STEP : 0.0);
    return DISC_HEIGHT * (piece.king ? 2 : 1);
}

double Scene::contact_reach(const Piece& piece) const {
    return radius(piece) + CONTACT;
}

Vec3 Scene::shadow_end(const Piece& piece) const {
    const double h = height(piece);
    // Dividing by cast_.y gives the sideways shift per unit of height. Lit from the front, a man
    // 0.19 high throws his shadow 0.3 * 0.19 = 0.057 cells back; from overhead the shift is zero.
    return piece.base - Vec3{cast_.x / cast_.y, 0, cast_.z / cast_.y} * h;
}

double Scene::shadow_reach(const Piece& piece) const {
    return radius(piece) + penumbra(height(piece));
}

double Scene::reach(const Piece& piece) const {
    // Either part can reach farther. For a man lit from overhead the contact wins, 0.43 against
    // 0.414; lit from the front the shadow does, with 0.471.
    return std::max(contact_reach(piece),
                    length(shadow_end(piece) - piece.base) + shadow_reach(piece));
}

Vec3 Scene::environment(Vec3 d) const {
    if (d.y <= 0) return style_.ambient * 0.3;
    // The lamp's edge is soft, from about 26 to 18 degrees off its middle.
    const double box = smoothstep(0.9, 0.95, dot(d, SOFTBOX));
    return style_.sky * (0.35 + 0.65 * d.y) + style_.key * (2.2 * box);
}

Vec3 Scene::lit(const SurfaceSample& s, const Surface& m, Vec3 d, double shade) const {
    const Vec3 n = s.normal;
    const Vec3 direct = style_.key * std::max(0.0, dot(n, KEY)) +
                        style_.key * (0.2 * std::max(0.0, dot(n, FILL))) + style_.ambient;
    // The ray direction d points into the scene, so subtracting it adds the direction back to the
    // viewer.
    const Vec3 half = normalize(KEY - d);
    const double specular = m.gloss * std::pow(std::max(0.0, dot(n, half)), m.shininess);
    const double facing = std::max(0.0, -dot(d, n));
    // Metal tints what it mirrors with its own colour. Other surfaces mirror it untinted and more
    // strongly at a glancing angle, from 0.12 of the reflection seen head-on up to the whole of
    // it.
    const Vec3 colour =
        m.pattern == Pattern::metal
            ? s.albedo * (direct * 0.35 + style_.key * specular +
                          environment(reflect(d, n)) * m.reflection)
            : s.albedo * direct + style_.key * specular +
                  environment(reflect(d, n)) * (m.reflection * (0.12 + 0.88 * pow5(1 - facing)));
    // Emission is added after the shade, so glowing parts keep their light in shadow.
    return colour * shade + s.emission;
}

Vec3 Scene::shade_board(const Ray& ray, Vec3 p, double shade) const {
    const Style& s = style_;
    // A broad light in front of the board lights it a little more near the front left.
    const double spread = 1.06 - 0.012 * distance2d(p.x - 3.5, p.z - 8.0);
    // The upper bounds are exclusive, so the casts below give columns and rows from 0 to 11; as p
    // is not negative there, cutting off the fraction is the same as rounding down.
    const bool inside = p.x >= 0 && p.x < BOARD_SIZE && p.z >= 0 && p.z < BOARD_SIZE;
    if (!inside) {
        const double out = std::max({-p.x, p.x - BOARD_SIZE, -p.z, p.z - BOARD_SIZE});
        if (out > 0.07 && out < 0.11) return lit({s.inlay, {}}, s.frame, ray.direction, spread);
        return lit(sample_surface(s.frame, p, 11), s.frame, ray.direction, spread * shade);
    }
    const int col = static_cast<int>(p.x), row = static_cast<int>(p.z);
    const double fx = p.x - col, fz = p.z - row;
    if (s.joint > 0) {
        const double e = std::min({fx, 1 - fx, fz, 1 - fz});
        // Each square gives up half the joint along its sides: a joint of 0.05 takes 0.025 from
        // both neighbours.
        if (e < s.joint / 2)
            return lit({s.joint_colour, {}}, s.frame, ray.direction, spread * shade);
    }
    const bool dark = (row + col) % 2 == 1;
    const Surface& m = dark ? s.dark_square : s.light_square;
    // The image set, not the style number, feeds the seed, so styles that share a set get the same
    // cut of material on each square.
    const uint32_t seed = hash3(col, row, s.image_set, 77);
    // Each square is cut from its own part of the material.
    const Vec3 local = {fx + 40 * unit(seed), 0, fz + 40 * unit(hash32(seed))};
    return lit(sample_surface(m, local, seed), m, ray.direction, spread * shade);
}

Vec3 Scene::shade_side(const Ray& ray, Vec3 p) const {
    SurfaceSample s = sample_surface(style_.frame, {p.x, p.y * 3, p.z}, 13);
    s.normal = {0, 0, 1};
    s.albedo = s.albedo * 0.8;
    return lit(s, style_.frame, ray.direction, 1.0);
}

Vec3 Scene::shade_table(const Ray& ray, Vec3 p) const {
    const double half = BOARD_SIZE / 2 + FRAME_WIDTH;
    const double mid = BOARD_SIZE / 2;
    // The board's own shadow, cast by the key light, and the darkening at its foot.
    const Vec3 up = p + KEY * (BOARD_THICKNESS / KEY.y);
    const double out = std::max(std::abs(up.x - mid), std::abs(up.z - mid)) - half;
    const double foot = std::max(std::abs(p.x - mid), std::abs(p.z - mid)) - half;
    double shade = 0.45 + 0.55 * smoothstep(-0.35, 0.35, out);
    // The foot is darkened by 0.4 where the board meets the table, fading to nothing half a cell
    // away.
    shade *= 1 - 0.4 * (1 - smoothstep(0.0, 0.5, foot));
    if (style_.table_falloff > 0)
        shade *= std::exp(-style_.table_falloff * sq(std::max(0.0, foot)));
    return lit(sample_surface(style_.table, p, 17), style_.table, ray.direction, shade);
}

Vec3 Scene::background(const Ray& ray, const Piece* piece, bool& touched) const {
    const Vec3 o = ray.origin, d = ray.direction;
    const double lo = -FRAME_WIDTH, hi = BOARD_SIZE + FRAME_WIDTH;
    if (d.y < 0) {
        // The ray must start above the board, so that t is positive for a ray going down.
        const double t = -o.y / d.y;
        const Vec3 p = o + d * t;
        if (p.x >= lo && p.x <= hi && p.z >= lo && p.z <= hi) {
            double shade = 1.0;
            if (piece) {
                shade = shade_from_piece(*piece, p);
                touched = shade < 1.0;
            }
            return shade_board(ray, p, shade);
        }
    }
    // The front side faces +z, so a ray must travel towards -z to see it. The top has been tried
    // before, and it hides the side wherever both lie on the ray.
    if (d.z < 0) {
        const double t = (hi - o.z) / d.z;
        const Vec3 p = o + d * t;
        if (p.y <= 0 && p.y >= -BOARD_THICKNESS && p.x >= lo && p.x <= hi)
            return shade_side(ray, p);
    }
    // What remains must be heading down to the table, as d.y divides here.
    const double t = (-BOARD_THICKNESS - o.y) / d.y;
    return shade_table(ray, o + d * t);
}

Vec3 Scene::trace(const Ray& ray) const {
    bool touched = false;
    return background(ray, nullptr, touched);
}

double Scene::shade_from_piece(const Piece& piece, Vec3 p) const {
    const double dx = p.x - piece.base.x, dz = p.z - piece.base.z;
    const double r = radius(piece);
    const double near = distance2d(dx, dz);
    if (near > reach(piece)) return 1.0;
    // Closest approach to the piece's axis of the path from p towards the casting light.
    const double kx = cast_.x / cast_.y, kz = cast_.z / cast_.y;
    const double kk = kx * kx + kz * kz;
    // t is the height at which the path passes closest to the axis, held within the piece. For p
    // 0.43 straight behind a man lit from the front, it is cut from 1.43 to 0.19 and dist is
    // 0.373, so p is partly in shadow. An overhead light has kk = 0, and dist is then simply the
    // distance from the axis.
    const double t = kk > 0 ? std::clamp(-(dx * kx + dz * kz) / kk, 0.0, height(piece)) : 0.0;
    const double dist = distance2d(dx + t * kx, dz + t * kz);
    const double w = penumbra(t);
    const double cast = 1 - smoothstep(r - w, r + w, dist);
    const double contact = 1 - smoothstep(r - 0.02, r + CONTACT, near);
    // The two darkenings multiply, so the darkest point still keeps 0.45 * 0.55, about a quarter
    // of the light.
    return (1 - 0.55 * cast) * (1 - 0.45 * contact);
}

double Scene::piece_distance(const Piece& piece, Vec3 q) const {
    if (style_.shape == Shape::disc) {
        const double d = disc_distance(q);
        return piece.king ? std::min(d, disc_distance(q - Vec3{0, DISC_HEIGHT, 0})) : d;
    }
    const PebbleForm f = pebble_form(piece.seed);
    // Turns the point into the stone's own axes, so that the ellipsoid itself can stay aligned
    // with them. Both stones of a king share the turn, but the upper one has another skin.
    const Vec3 r = {q.x * f.cos_a - q.z * f.sin_a, q.y, q.x * f.sin_a + q.z * f.cos_a};
    const double d = pebble_distance(r - Vec3{0, PEBBLE_MIDDLE, 0}, f.radii, piece.seed);
    if (!piece.king) return d;
    const Vec3 upper = f.radii * 0.86;
    return std::min(d, pebble_distance(r - Vec3{0, PEBBLE_MIDDLE + PEBBLE_STEP, 0},
                                       {upper.x, f.radii.y * 0.95, upper.z}, piece.seed + 5));
}

bool Scene::hit_piece(const Ray& ray, const Piece& piece, Vec3& q) const {
    // Clip the ray to the piece's bounding cylinder, then step along its distance field.
    const double rb = radius(piece) + 0.02, top = height(piece) + 0.02;
    const Vec3 o = ray.origin - piece.base, d = ray.direction;
    const double a = d.x * d.x + d.z * d.z, b = o.x * d.x + o.z * d.z;
    const double c = o.x * o.x + o.z * o.z - rb * rb;
    double t0 = -1e9, t1 = 1e9;
    if (a > 1e-12) {
        const double disc = b * b - a * c;
        if (disc <= 0) return false;
        t0 = (-b - std::sqrt(disc)) / a;
        t1 = (-b + std::sqrt(disc)) / a;
    } else if (c > 0) {
        return false;  // a vertical ray beside the piece
    }
    // Needs a ray that is not horizontal. min and max below sort entry from exit; if the ranges do
    // not overlap, t0 is not below t1 and the loop does not run.
    const double ty0 = (top - o.y) / d.y, ty1 = -o.y / d.y;
    t0 = std::max(t0, std::min(ty0, ty1));
    t1 = std::min(t1, std::max(ty0, ty1));
    for (double t = t0; t < t1;) {
        const Vec3 p = o + d * t;
        const double dist = piece_distance(piece, p);
        if (dist < 2e-4) {
            q = p;
            return true;
        }
        // The field is not an exact distance, so the step stops short at 0.9 of it; the smallest
        // step keeps the loop moving on a ray that grazes the surface.
        t += std::max(dist * 0.9, 1e-4);
    }
    return false;
}

bool Scene::on_crown(const Piece& piece, Vec3 q, Vec3 n) const {
    // The slope and height tests keep the crown off the rim and off a king's lower half. z is
    // negated because it grows towards the viewer.
    return piece.king && n.y > 0.8 && q.y > height(piece) - 0.03 && in_crown(q.x / 0.2, -q.z / 0.2);
}

Vec3 Scene::shade_piece(const Piece& piece, const PieceLook& look, Vec3 q, Vec3 n, Vec3 d,
                        double occlusion) const {
    SurfaceSample s = sample_surface(look.body, q * 3.0, piece.seed);
    Surface m = look.body;
    // The crown is colour alone: it replaces the material but keeps the normal of the surface
    // beneath.
    if (on_crown(piece, q, n)) {
        s = {look.crown, {}};
        m = {Pattern::lacquer, look.crown, look.crown, 1, 1.4, 60, 0.5};
    }
    s.normal = n;
    // The board hides part of the surroundings from the foot, so ambient light there falls to 0.45
    // and is full again from 0.1 up.
    const double ground = 0.45 + 0.55 * smoothstep(0.0, 0.1, q.y);
    const Vec3 direct = style_.key * (std::max(0.0, dot(n, KEY)) * (0.5 + 0.5 * occlusion)) +
                        style_.key * (0.25 * std::max(0.0, dot(n, FILL))) +
                        style_.ambient * (ground * occlusion);
    const Vec3 half = normalize(KEY - d);
    const double specular = m.gloss * std::pow(std::max(0.0, dot(n, half)), m.shininess);
    const double facing = std::max(0.0, -dot(d, n));
    const double fresnel = m.reflection * (0.15 + 0.85 * pow5(1 - facing));
    // Brightens the outline, where the surface turns away from the viewer.
    const double rim = 0.12 * (1 - facing) * (1 - facing) * (1 - facing);
    const Vec3 mirrored = environment(reflect(d, n)) * occlusion;
    if (m.pattern == Pattern::metal)
        return s.albedo *
               (direct * 0.5 + style_.key * (specular + rim) * occlusion + mirrored * m.reflection);
    return s.albedo * direct + style_.key * (specular + rim) * occlusion + mirrored * fresnel +
           s.emission;
}

bool Scene::touches(const Ray& ray, const Piece& piece) const {
    Vec3 q;
    // Does the hit and shadow tests without working out a normal or a colour, which is what makes
    // it cheap.
    if (hit_piece(ray, piece, q)) return true;
    if (ray.direction.y >= 0) return false;
    const Vec3 p = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    return shade_from_piece(piece, p) < 1.0;
}

PieceView Scene::trace(const Ray& ray, const Piece& piece) const {
    PieceView view{false, false, false, {}};
    Vec3 q;
    if (hit_piece(ray, piece, q)) {
        const double e = 4e-4;
        auto f = [&](Vec3 v) { return piece_distance(piece, v); };
        // Four samples at the corners of a tetrahedron give the slope of the field, where
        // differences along three axes would take six.
        const Vec3 n = normalize(
            Vec3{1, -1, -1} * f(q + Vec3{e, -e, -e}) + Vec3{-1, -1, 1} * f(q + Vec3{-e, -e, e}) +
            Vec3{-1, 1, -1} * f(q + Vec3{-e, e, -e}) + Vec3{1, 1, 1} * f(q + Vec3{e, e, e}));
        // Looks 0.05 out along the normal. Over open surface the distance there is about 0.05 and
        // the result 1; in a crease where it is 0.025 the result is 0.675.
        const double occlusion = clamp01(0.35 + 0.65 * f(q + n * 0.05) / 0.05);
        view.touched = true;
        view.body = true;
        view.crown = on_crown(piece, q, n);
        // Shape does not depend on the side, so one hit serves both colours.
        view.colour[0] = shade_piece(piece, style_.white, q, n, ray.direction, occlusion);
        view.colour[1] = shade_piece(piece, style_.black, q, n, ray.direction, occlusion);
        return view;
    }
    const Vec3 c = background(ray, &piece, view.touched);
    view.colour = {c, c};
    return view;
}
