// Print servers of a test's own. A real cupsd on a free port of the loopback, with its
// configuration, spool and queues in a scratch folder: each queue writes every job's document
// to a file of its own. A server that accepts connections and never answers, and one that has
// gone. Each points the print library at itself through the environment, with a home folder of
// its own for the user's saved queue options, so the machine's own print set-up plays no part.
#pragma once

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace test_print {

namespace fs = std::filesystem;

// A listening socket on a free port of the loopback. Connections complete in the kernel's
// backlog whether or not anyone accepts them.
class Listener {
  public:
    Listener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 16) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no free port on the loopback");
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { close(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int port() const { return port_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
    int port_ = 0;
};

// A variable of the environment set for the guard's lifetime; its old value, or its absence,
// comes back after.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The scratch folder and the environment that every client call of the test reads, all given
// back when the test's server goes. The print library reads the home folder once per process:
// a test of the options saved there runs in a process of its own (see own_process.h).
class ClientSide {
  public:
    explicit ClientSide(const std::string& name)
        : folder_(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))),
          home_("HOME", (folder_ / "home").string()),
          server_root_("CUPS_SERVERROOT", (folder_ / "client").string()) {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "home" / ".cups");
        fs::create_directories(folder_ / "client");
    }
    ~ClientSide() {
        cupsSetServer(nullptr);
        fs::remove_all(folder_);
    }
    const fs::path& folder() const { return folder_; }
    // The user's saved options of queues, as lpoptions writes them.
    void save_options(const std::string& lines) const {
        std::ofstream(folder_ / "home" / ".cups" / "lpoptions") << lines;
    }

  protected:
    void point_at(int port) {
        const std::string server = "127.0.0.1:" + std::to_string(port);
        server_.emplace("CUPS_SERVER", server);
        cupsSetServer(server.c_str());
    }

  private:
    fs::path folder_;
    ScopedVariable home_, server_root_;
    std::optional<ScopedVariable> server_;
};

// Accepts connections and never says a word.
class SilentServer : public ClientSide {
  public:
    SilentServer() : ClientSide("silent_print_server") { point_at(listener_.port()); }

  private:
    Listener listener_;
};

// A server that has gone: nothing listens on its port any more.
class GoneServer : public ClientSide {
  public:
    GoneServer() : ClientSide("gone_print_server") {
        const Listener port;
        point_at(port.port());
    }
};

class PrintServer : public ClientSide {
  public:
    struct Queue {
        std::string name;
        bool accepting = true;
    };

    explicit PrintServer(const std::vector<Queue>& queues) : ClientSide("print_server") {
        int port;
        {
            const Listener free_port;
            port = free_port.port();
        }
        write_configuration(queues, port);
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string conf = (folder() / "conf").string();
            ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (conf + "/cupsd.conf").c_str(), "-s",
                    (conf + "/cups-files.conf").c_str(), nullptr);
            ::_exit(127);
        }
        point_at(port);
        for (int i = 0; i < 100 && !answers(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!answers(port)) throw std::runtime_error("the test's cupsd did not start");
    }
    // A server left stopped by its test is woken, or it would never act on the signal.
    ~PrintServer() {
        ::kill(pid_, SIGTERM);
        ::kill(pid_, SIGCONT);
        ::waitpid(pid_, nullptr, 0);
    }

    // The document that job n wrote, once it is there (empty after 10 s without it).
    std::string output(int job) const {
        const fs::path file = folder() / "out" / std::to_string(job);
        for (int i = 0; i < 100 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string output_path(int job) const {
        output(job);
        return (folder() / "out" / std::to_string(job)).string();
    }

    // The server stops answering, as a hung one does: the system still takes connections and
    // requests for it, which it reads once it runs again.
    void stop() const { ::kill(pid_, SIGSTOP); }
    void resume() const { ::kill(pid_, SIGCONT); }

    // An attribute of job n as the server keeps it, as text ("" when it has none).
    std::string job_attribute(int job, const char* name) const {
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
        // Only the job's owner sees its name.
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ipp_t* response = cupsDoRequest(http, request, "/");
        std::string value;
        if (ipp_attribute_t* a =
                response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr) {
            char text[1024];
            ippAttributeString(a, text, sizeof text);
            value = text;
        }
        ippDelete(response);
        httpClose(http);
        return value;
    }

  private:
    static bool answers(int port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    void write_configuration(const std::vector<Queue>& queues, int port) const {
        const fs::path f = folder();
        for (const char* d : {"conf", "spool", "cache", "state", "log", "tmp", "out", "bin/backend",
                              "bin/filter", "bin/daemon"})
            fs::create_directories(f / d);
        fs::permissions(f / "tmp", fs::perms::all);
        fs::create_symlink("/usr/lib/cups/daemon/cups-exec", f / "bin/daemon/cups-exec");
        // Run as the server's own user (the mode has no bits for others), the backend copies
        // the job's document to a file named after the job.
        const fs::path backend = f / "bin/backend/fichier";
        std::ofstream(backend)
            << "#!/bin/sh\n"
               "[ $# -eq 0 ] && exit 0\n"
               "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"${DEVICE_URI#fichier:}/$1\"\n";
        fs::permissions(backend, fs::perms::owner_all);
        std::ofstream(f / "conf/cupsd.conf")
            << "Listen 127.0.0.1:" << port
            << "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
               "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
               "  </Limit>\n</Policy>\n";
        std::ofstream files(f / "conf/cups-files.conf");
        files << "ServerRoot " << (f / "conf").string() << "\nServerBin " << (f / "bin").string()
              << "\nRequestRoot " << (f / "spool").string() << "\nCacheDir "
              << (f / "cache").string() << "\nStateDir " << (f / "state").string() << "\nTempDir "
              << (f / "tmp").string() << "\nErrorLog " << (f / "log/error_log").string()
              << "\nAccessLog " << (f / "log/access_log").string() << "\nPageLog "
              << (f / "log/page_log").string() << "\nSandboxing Relaxed\n";
        std::ofstream printers(f / "conf/printers.conf");
        for (const Queue& q : queues)
            printers << "<Printer " << q.name << ">\nDeviceURI fichier:" << (f / "out").string()
                     << "\nState Idle\nAccepting " << (q.accepting ? "Yes" : "No")
                     << "\nShared No\n</Printer>\n";
    }

    pid_t pid_ = -1;
};

}  // namespace test_print
