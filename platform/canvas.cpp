/*
 * Draws lines, rectangles, pictures and text straight into the pixels of a bitmap that the canvas
 * points to but does not own. Shapes take their colours from the pen and brush fields, and the pen
 * position carries over from one line or text to the next, so the order of calls matters. Text
 * goes through cairo: it is measured, painted into a small surface of its own and copied over
 * pixel by pixel. An operation that runs to its end reports the change to the listener.
 */
#include "platform/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Text is drawn without anti-aliasing, so it has exactly the font and brush colours like the
// bitmap fonts of the original screens.
Context text_context(cairo_surface_t* surface, const TextFont& font) {
    // Measuring and drawing both get their context here, so the size that measure() finds fits the
    // glyphs text_out() paints. A font option set for only one of them would make the two
    // disagree.
    Context cr(cairo_create(surface), cairo_destroy);
    cairo_select_font_face(cr.get(), font.fixed_pitch() ? "DejaVu Sans Mono" : "DejaVu Sans",
                           CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), font.pixels);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr.get(), options);
    cairo_font_options_destroy(options);
    return cr;
}

struct TextSize {
    int width;
    int height;
    double ascent;
};

// The width is the advance, not the inked extent, so trailing spaces count. Cairo needs a surface
// behind a context even for measuring; one pixel is enough because nothing is drawn.
TextSize measure(const TextFont& font, const std::string& text) {
    Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy);
    Context cr = text_context(scratch.get(), font);
    cairo_font_extents_t fe;
    cairo_font_extents(cr.get(), &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr.get(), text.c_str(), &te);
    return {static_cast<int>(std::lround(te.x_advance)),
            static_cast<int>(std::ceil(fe.ascent + fe.descent)), fe.ascent};
}

void set_source(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, red_of(c) / 255.0, green_of(c) / 255.0, blue_of(c) / 255.0);
}

}  // namespace

void Canvas::set_pixel(int x, int y, Colour c) {
    target_->set_pixel(x, y, c);
    changed();
}

void Canvas::line_to(int x, int y) {
    // Bresenham from the pen position; the end point itself is not drawn.
    int cx = pen_.x;
    int cy = pen_.y;
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    // `error` weighs the two axes against each other, and one step may move along both. From (0,
    // 0) to (3, 1) it starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0) and (2, 1). A line to
    // the pen's own position draws nothing.
    int error = dx + dy;
    while (cx != x || cy != y) {
        target_->set_pixel(cx, cy, pen_colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    pen_ = {x, y};
    changed();
}

void Canvas::fill_rect(int left, int top, int right, int bottom) {
    // The bounds are cut to the picture before the loops; reversed or fully outside bounds give no
    // pixels.
    for (int y = std::max(top, 0); y < std::min(bottom, target_->height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, target_->width()); ++x)
            target_->set_pixel(x, y, brush_colour);
    changed();
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // The fill comes first so that the outline covers its edge. It reports a change itself, so
    // on_change runs twice for one rectangle.
    fill_rect(left, top, right, bottom);
    for (int x = left; x < right; ++x) {
        target_->set_pixel(x, top, pen_colour);
        target_->set_pixel(x, bottom - 1, pen_colour);
    }
    for (int y = top; y < bottom; ++y) {
        target_->set_pixel(left, y, pen_colour);
        target_->set_pixel(right - 1, y, pen_colour);
    }
    changed();
}

void Canvas::draw(int x, int y, const Bitmap& picture) {
    // Rows and columns count within the picture, not the target. With y = -5, a picture 20 high
    // and a target 10 high, rows 5 to 14 land on target rows 0 to 9.
    const int first_row = std::max(0, -y);
    const int last_row = std::min(picture.height(), target_->height() - y);
    const int first_column = std::max(0, -x);
    const int last_column = std::min(picture.width(), target_->width() - x);
    // An empty row range just skips the loop, but an empty column range would give std::copy an
    // end before its start.
    if (first_column >= last_column) return;
    for (int row = first_row; row < last_row; ++row) {
        const uint8_t* from = picture.data() + row * picture.stride() + first_column * 3;
        uint8_t* to = target_->data() + (y + row) * target_->stride() + (x + first_column) * 3;
        std::copy(from, from + (last_column - first_column) * 3, to);
    }
    changed();
}

int Canvas::text_width(const std::string& utf8_text) const {
    return measure(font, utf8_text).width;
}

int Canvas::text_height(const std::string& utf8_text) const {
    return measure(font, utf8_text).height;
}

void Canvas::text_out(int x, int y, const std::string& utf8_text) {
    const TextSize size = measure(font, utf8_text);
    if (size.width > 0 && size.height > 0) {
        Surface cell(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height),
                     cairo_surface_destroy);
        Context cr = text_context(cell.get(), font);
        set_source(cr.get(), brush_colour);
        cairo_paint(cr.get());
        set_source(cr.get(), font.colour);
        cairo_move_to(cr.get(), 0, std::round(size.ascent));
        cairo_show_text(cr.get(), utf8_text.c_str());
        // Cairo may hold back drawing; the flush must come before the pixels are read directly.
        cairo_surface_flush(cell.get());

        const unsigned char* data = cairo_image_surface_get_data(cell.get());
        const int stride = cairo_image_surface_get_stride(cell.get());
        for (int row = 0; row < size.height; ++row) {
            // The stride is in bytes, so the row offset is added before the cast. Cairo keeps red
            // in bits 16 to 23 while Colour keeps it in the low byte, hence the repacking through
            // rgb().
            const auto* line = reinterpret_cast<const uint32_t*>(data + row * stride);
            for (int column = 0; column < size.width; ++column) {
                const uint32_t p = line[column];
                target_->set_pixel(x + column, y + row,
                                   rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        }
    }
    // Empty text paints nothing, yet the pen still moves to (x, y).
    pen_ = {x + size.width, y};
    changed();
}
