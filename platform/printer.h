// The printer. A print job draws its pages with Cairo in printer pixels (an A4 page at 600
// dots per inch) and ends as one PDF document, which is saved as a file or handed to a queue
// of the print server.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Where a print job goes: a queue of the print server, or a PDF file when the queue is empty.
struct PrintTarget {
    std::string queue;
    std::string pdf_file;
    bool operator==(const PrintTarget&) const = default;
};

class Printer {
  public:
    static constexpr int DOTS_PER_INCH = 600;

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // A4 in printer pixels.
    int page_width() const;
    int page_height() const;

    // The font of the text calls: a size in points and the pixels per inch it is scaled with
    // (the printer's own unless a job sets another), as the original printer canvas had it.
    int font_points = 10;
    int font_pixels_per_inch = DOTS_PER_INCH;

    // Starts a job on page 1. False when its document cannot be created.
    bool begin_doc(const PrintTarget& target, const std::string& title);
    void new_page();
    // The text's top-left corner at (x, y), in printer pixels.
    void text_out(int x, int y, const std::string& utf8_text);
    int text_height(const std::string& utf8_text) const;
    int page_number() const { return page_; }
    // Ends the job: a PDF file replaces the target file whole (an old file stays when that
    // fails), or the document goes to the queue. False when that fails.
    bool end_doc();

  private:
    struct Job;
    std::unique_ptr<Job> job_;
    int page_ = 0;
};

// The queues of the print server, its default one first; none when no server answers.
std::vector<std::string> print_queues();
// Sends a PDF file to a queue; false when the server refuses it or does not answer.
bool send_to_queue(const std::string& queue, const std::string& pdf_file, const std::string& title);
