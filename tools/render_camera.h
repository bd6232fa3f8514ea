// The camera of the 3D board pictures. World units are board cells: the playing area spans x
// and z from 0 to 12 at height y = 0, x to the right, z towards the viewer (row 0 at the back).
#pragma once

#include "tools/render_math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera {
  public:
    // A perspective camera looking down on the board (pitch in degrees below the horizon);
    // focal length and principal point in picture pixels.
    Camera(Vec3 eye, double pitch_degrees, double focal, double cx, double cy);

    // The ray through picture coordinates (x, y), y downwards.
    Ray ray(double x, double y) const;
    // Picture coordinates of a world point in front of the camera.
    void project(Vec3 p, double& x, double& y) const;

  private:
    Vec3 eye_, forward_, up_;
    double focal_, cx_, cy_;
};

// The camera whose view puts the dark squares under the tile origins of the 3D picture: the
// top-left corner of the cell of each position projects onto its tile origin lowered by
// `lift` cells of board depth, so that a piece standing on the cell starts below and right of
// the origin. Fitted by least squares to the 72 origins (residuals within 3 pixels).
Camera board_camera(double lift);
