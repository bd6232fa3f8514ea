/*
 * Maps picture points to world rays and world points back to the picture, with one shared set of
 * axes.
 */
#include "tools/render_camera.h"

namespace {
constexpr double PI = 3.14159265358979323846;
}

Camera::Camera(Vec3 eye, double pitch_degrees, double focal, double cx, double cy)
    : eye_(eye), focal_(focal), cx_(cx), cy_(cy) {
    const double a = pitch_degrees * PI / 180;
    // Pitch 0 looks along -z, 90 straight down; the right axis stays +x.
    forward_ = {0, -std::sin(a), -std::cos(a)};
    up_ = {0, std::cos(a), -std::sin(a)};
}

Ray Camera::ray(double x, double y) const {
    const Vec3 d = forward_ + Vec3{1, 0, 0} * ((x - cx_) / focal_) - up_ * ((y - cy_) / focal_);
    return {eye_, normalize(d)};
}

void Camera::project(Vec3 p, double& x, double& y) const {
    const Vec3 rel = p - eye_;
    const double depth = dot(rel, forward_);
    x = cx_ + focal_ * rel.x / depth;
    y = cy_ - focal_ * dot(rel, up_) / depth;
}

Camera board_camera(double lift) {
    // Moving the eye back by 0.25 makes a point at z = 0 project where z = 0.25 otherwise would.
    return Camera({6.16305, 20.17850, 21.50837 - lift}, 54.16899, 969.18648, 352.94574, 250.0);
}
