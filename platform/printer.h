// The printer. A print job draws its pages with Cairo in printer pixels (600 dots per inch) on
// an A4 or Letter sheet and ends as one PDF document, which is saved as a file or handed to a
// queue of the print server. The sheet is drawn scaled into the area a printer can print, a
// margin in from every edge.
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

enum class Paper { a4, letter };

// How a job ended. A job whose whole document reached the print server but whose answer never
// came is unconfirmed: the server may print it yet.
enum class JobEnd { done, failed, unconfirmed };

class Printer {
  public:
    static constexpr int DOTS_PER_INCH = 600;

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The job's sheet in printer pixels: A4, or Letter when the chosen queue prints on it.
    int page_width() const;
    int page_height() const;

    // The font of the text calls: a face, a size in points and the pixels per inch it is scaled
    // with (the printer's own unless a job sets another), as the original printer canvas had it.
    std::string font_face = "DejaVu Sans";
    int font_points = 10;
    int font_pixels_per_inch = DOTS_PER_INCH;

    // Starts a job on page 1. False when its document cannot be created.
    bool begin_doc(const PrintTarget& target, const std::string& title);
    void new_page();
    // The text's top-left corner at (x, y), in printer pixels.
    void text_out(int x, int y, const std::string& utf8_text);
    int text_height(const std::string& utf8_text) const;
    int text_width(const std::string& utf8_text) const;
    int page_number() const { return page_; }
    // Ends the job: a PDF file replaces the target file whole (an old file stays when that
    // fails), or the document goes to the queue.
    JobEnd end_doc();
    // Why the last job failed, in the words of the system or the print server.
    const std::string& error() const { return error_; }

  private:
    struct Job;
    std::unique_ptr<Job> job_;
    Paper paper_ = Paper::a4;
    int page_ = 0;
    std::string error_;
};

// Every request to the print server is bounded, and while one waits the windows keep
// answering.
// The queues of the print server, its default one first; none when no server answers.
std::vector<std::string> print_queues();

// A print's requests to a queue of the print server. They share one connection and one
// patience, spent only while they wait, so a server that stops answering is waited for once
// per print.
class QueueSession {
  public:
    // Looks the queue up, with the options the user saved for it.
    explicit QueueSession(const std::string& queue);
    ~QueueSession();
    QueueSession(const QueueSession&) = delete;
    QueueSession& operator=(const QueueSession&) = delete;

    // The sheet the queue prints on unless told otherwise: the user's saved choice, else the
    // queue's.
    Paper paper() const;
    // Sends a PDF file to the queue as a job of that title, with the options the user saved for
    // the queue. When the server refuses it or cannot take it, `reason` says why.
    JobEnd send(const std::string& pdf_file, const std::string& title, std::string& reason);

  private:
    struct State;
    std::unique_ptr<State> state_;
};
