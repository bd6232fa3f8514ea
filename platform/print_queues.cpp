// The print server's queues, reached through CUPS. Every call first connects with a short
// time-out, so a machine without a print server answers at once with no queue.
#include <cups/cups.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace {

constexpr int CONNECT_TIMEOUT_MS = 500;

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

Connection connect_to_server() {
    return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   CONNECT_TIMEOUT_MS, nullptr),
                      httpClose);
}

}  // namespace

std::vector<std::string> print_queues() {
    std::vector<std::string> queues;
    const Connection server = connect_to_server();
    if (!server) return queues;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(server.get(), &dests);
    for (int i = 0; i < count; ++i) {
        const std::string name = dests[i].name;
        if (dests[i].instance) continue;
        if (dests[i].is_default)
            queues.insert(queues.begin(), name);
        else
            queues.push_back(name);
    }
    cupsFreeDests(count, dests);
    return queues;
}

bool send_to_queue(const std::string& queue, const std::string& pdf_file,
                   const std::string& title) {
    const Connection server = connect_to_server();
    if (!server) return false;
    return cupsPrintFile2(server.get(), queue.c_str(), pdf_file.c_str(), title.c_str(), 0,
                          nullptr) != 0;
}
