#include "platform/printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A4 in points (1/72 inch), the unit of a PDF page.
constexpr double A4_WIDTH_POINTS = 595.276;
constexpr double A4_HEIGHT_POINTS = 841.89;
constexpr double POINTS_PER_INCH = 72.0;

int printer_pixels(double points) {
    return static_cast<int>(points * Printer::DOTS_PER_INCH / POINTS_PER_INCH);
}

// The job's document is written beside a PDF target, so the rename that ends it stays on one
// file system; a document for a queue goes to the temporary folder.
std::string document_path(const PrintTarget& target) {
    const std::string unique = ".tramdek_print_" + std::to_string(::getpid()) + ".tmp";
    if (!target.queue.empty()) return (fs::temp_directory_path() / unique).string();
    return target.pdf_file + unique;
}

}  // namespace

struct Printer::Job {
    PrintTarget target;
    std::string title;
    std::string document;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    ~Job() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
};

Printer::Printer() = default;

Printer::~Printer() {
    if (!job_) return;
    const std::string document = job_->document;
    job_.reset();
    std::error_code ec;
    fs::remove(document, ec);
}

int Printer::page_width() const {
    return printer_pixels(A4_WIDTH_POINTS);
}

int Printer::page_height() const {
    return printer_pixels(A4_HEIGHT_POINTS);
}

bool Printer::begin_doc(const PrintTarget& target, const std::string& title) {
    job_ = std::make_unique<Job>();
    job_->target = target;
    job_->title = title;
    job_->document = document_path(target);
    job_->surface =
        cairo_pdf_surface_create(job_->document.c_str(), A4_WIDTH_POINTS, A4_HEIGHT_POINTS);
    if (cairo_surface_status(job_->surface) != CAIRO_STATUS_SUCCESS) {
        job_.reset();
        return false;
    }
    cairo_pdf_surface_set_metadata(job_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    job_->cr = cairo_create(job_->surface);
    // Everything is drawn in printer pixels.
    const double scale = POINTS_PER_INCH / DOTS_PER_INCH;
    cairo_scale(job_->cr, scale, scale);
    page_ = 1;
    return true;
}

void Printer::new_page() {
    if (!job_) return;
    cairo_show_page(job_->cr);
    ++page_;
}

namespace {

void select_font(cairo_t* cr, int points, int pixels_per_inch) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, static_cast<double>(points) * pixels_per_inch / POINTS_PER_INCH);
}

}  // namespace

void Printer::text_out(int x, int y, const std::string& utf8_text) {
    if (!job_) return;
    cairo_t* cr = job_->cr;
    select_font(cr, font_points, font_pixels_per_inch);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, utf8_text.c_str());
}

int Printer::text_height(const std::string&) const {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    select_font(cr, font_points, font_pixels_per_inch);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return static_cast<int>(std::ceil(fe.ascent + fe.descent));
}

bool Printer::end_doc() {
    if (!job_) return false;
    cairo_destroy(job_->cr);
    job_->cr = nullptr;
    cairo_surface_finish(job_->surface);
    const bool written = cairo_surface_status(job_->surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(job_->surface);
    job_->surface = nullptr;
    const std::unique_ptr<Job> job = std::move(job_);
    page_ = 0;
    std::error_code ec;
    if (written && job->target.queue.empty()) {
        fs::rename(job->document, job->target.pdf_file, ec);
        if (!ec) return true;
    }
    const bool sent = written && !job->target.queue.empty() &&
                      send_to_queue(job->target.queue, job->document, job->title);
    fs::remove(job->document, ec);
    return sent;
}
