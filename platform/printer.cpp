#include "platform/printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/file_replacement.h"

namespace {

namespace fs = std::filesystem;

constexpr double POINTS_PER_INCH = 72.0;
constexpr double POINTS_PER_MM = POINTS_PER_INCH / 25.4;
// Printers leave an edge unprinted; 10 mm is the most that A4 and Letter printers need, and
// the rest keeps antialiased edges of the marks clear of it.
constexpr double MARGIN_POINTS = 12 * POINTS_PER_MM;

struct Sheet {
    double width, height;  // points, the unit of a PDF page
};

Sheet sheet_of(Paper paper) {
    return paper == Paper::letter ? Sheet{612.0, 792.0} : Sheet{595.276, 841.89};
}

int printer_pixels(double points) {
    return static_cast<int>(points * Printer::DOTS_PER_INCH / POINTS_PER_INCH);
}

// The document is written beside a PDF target, so the rename that ends the job stays on one
// file system; a document for a queue goes to the temporary folder. Either way the system
// makes its name unique and creates it exclusively, so nothing already there (or a link put
// there by another user) takes the write. `path` names it once it is created.
FILE* create_document(const PrintTarget& target, std::string& path) {
    std::string created;
    int fd;
    if (target.queue.empty()) {
        fd = create_file_beside(target.pdf_file, created);
    } else {
        created = (fs::temp_directory_path() / "tramdek_print_XXXXXX").string();
        fd = ::mkstemp(created.data());
    }
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        ::unlink(created.c_str());
        return nullptr;
    }
    path = created;
    return file;
}

// The documents of the jobs under way. The quit command ends the program from inside a job's
// wait for the print server, where the job is never destroyed: what is listed then goes with
// the program.
class DocumentsUnderWay {
  public:
    DocumentsUnderWay() = default;
    ~DocumentsUnderWay() {
        std::error_code ec;
        for (const std::string& path : paths_) fs::remove(path, ec);
    }
    DocumentsUnderWay(const DocumentsUnderWay&) = delete;
    DocumentsUnderWay& operator=(const DocumentsUnderWay&) = delete;
    void add(const std::string& path) { paths_.insert(path); }
    void remove(const std::string& path) { paths_.erase(path); }

  private:
    std::set<std::string> paths_;
};

DocumentsUnderWay& documents_under_way() {
    static DocumentsUnderWay documents;
    return documents;
}

cairo_status_t write_document(void* file, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<FILE*>(file)) == length
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

void select_font(cairo_t* cr, const std::string& face, int points, int pixels_per_inch) {
    cairo_select_font_face(cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, static_cast<double>(points) * pixels_per_inch / POINTS_PER_INCH);
}

}  // namespace

struct Printer::Job {
    PrintTarget target;
    std::string title;
    // The print's requests to its queue, from the sheet's lookup to the job.
    std::unique_ptr<QueueSession> queue;
    std::string document;
    FILE* file = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    // What is left of the document goes with the job: nothing once it is renamed into place.
    ~Job() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        if (file) std::fclose(file);
        if (document.empty()) return;
        std::error_code ec;
        fs::remove(document, ec);
        documents_under_way().remove(document);
    }
};

Printer::Printer() = default;

Printer::~Printer() = default;

int Printer::page_width() const {
    return printer_pixels(sheet_of(paper_).width);
}

int Printer::page_height() const {
    return printer_pixels(sheet_of(paper_).height);
}

bool Printer::begin_doc(const PrintTarget& target, const std::string& title) {
    error_.clear();
    job_ = std::make_unique<Job>();
    job_->target = target;
    job_->title = title;
    if (!target.queue.empty()) job_->queue = std::make_unique<QueueSession>(target.queue);
    paper_ = job_->queue ? job_->queue->paper() : Paper::a4;
    job_->file = create_document(target, job_->document);
    if (!job_->file) {
        error_ = std::strerror(errno);
        job_.reset();
        return false;
    }
    documents_under_way().add(job_->document);
    const Sheet sheet = sheet_of(paper_);
    job_->surface =
        cairo_pdf_surface_create_for_stream(write_document, job_->file, sheet.width, sheet.height);
    cairo_pdf_surface_set_metadata(job_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    job_->cr = cairo_create(job_->surface);
    // The sheet in printer pixels, scaled whole into the printable area; nothing drawn can
    // leave that area.
    const double scale = std::min((sheet.width - 2 * MARGIN_POINTS) / sheet.width,
                                  (sheet.height - 2 * MARGIN_POINTS) / sheet.height);
    cairo_translate(job_->cr, MARGIN_POINTS, MARGIN_POINTS);
    cairo_scale(job_->cr, scale * POINTS_PER_INCH / DOTS_PER_INCH,
                scale * POINTS_PER_INCH / DOTS_PER_INCH);
    cairo_rectangle(job_->cr, 0, 0, page_width(), page_height());
    cairo_clip(job_->cr);
    page_ = 1;
    return true;
}

void Printer::new_page() {
    if (!job_) return;
    cairo_show_page(job_->cr);
    ++page_;
}

void Printer::text_out(int x, int y, const std::string& utf8_text) {
    if (!job_) return;
    cairo_t* cr = job_->cr;
    select_font(cr, font_face, font_points, font_pixels_per_inch);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, utf8_text.c_str());
}

namespace {

// Measures with the font of the text calls, on a scratch surface so no job is needed.
template <class Measure>
int measured(const std::string& face, int points, int pixels_per_inch, Measure measure) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    select_font(cr, face, points, pixels_per_inch);
    const double size = measure(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return static_cast<int>(std::ceil(size));
}

}  // namespace

int Printer::text_height(const std::string&) const {
    return measured(font_face, font_points, font_pixels_per_inch, [](cairo_t* cr) {
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        return fe.ascent + fe.descent;
    });
}

int Printer::text_width(const std::string& utf8_text) const {
    return measured(font_face, font_points, font_pixels_per_inch, [&](cairo_t* cr) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, utf8_text.c_str(), &te);
        return te.x_advance;
    });
}

JobEnd Printer::end_doc() {
    if (!job_) return JobEnd::failed;
    cairo_destroy(job_->cr);
    job_->cr = nullptr;
    cairo_surface_finish(job_->surface);
    const cairo_status_t drawn = cairo_surface_status(job_->surface);
    cairo_surface_destroy(job_->surface);
    job_->surface = nullptr;
    const bool closed = std::fclose(job_->file) == 0;
    if (!closed) error_ = std::strerror(errno);
    job_->file = nullptr;
    if (drawn != CAIRO_STATUS_SUCCESS) error_ = cairo_status_to_string(drawn);
    const std::unique_ptr<Job> job = std::move(job_);
    page_ = 0;
    if (!closed || drawn != CAIRO_STATUS_SUCCESS) return JobEnd::failed;
    if (job->queue) return job->queue->send(job->document, job->title, error_);
    std::error_code ec;
    fs::rename(job->document, job->target.pdf_file, ec);
    if (!ec) return JobEnd::done;
    error_ = ec.message();
    return JobEnd::failed;
}
