/*
 * Splits the tasks among forked workers, each writing framed results into its own pipe, while the
 * parent alone calls `reception`. The parent polls the pipes, stores each complete result under
 * its task number and delivers the run that starts at `suivante`. It stops when each pipe has
 * closed, then collects the exit statuses.
 */
#include "tools/parallel_tasks.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// A message on a worker's pipe: the task number, the length, then the bytes.
struct TEntete {
    int32_t tache;
    uint32_t longueur;
};

// A pipe may accept fewer bytes than asked, so the loop goes on from where the last write stopped.
// Size 0 succeeds without a call: an empty result is a header alone.
bool ecrire_tout(int fd, const void* donnees, size_t taille) {
    const char* p = static_cast<const char*>(donnees);
    while (taille > 0) {
        const ssize_t n = write(fd, p, taille);
        if (n <= 0) return false;
        p += n;
        taille -= static_cast<size_t>(n);
    }
    return true;
}

// End of file and a read error both give false; the caller tells them apart by where in a message
// it happens.
bool lire_tout(int fd, void* donnees, size_t taille) {
    char* p = static_cast<char*>(donnees);
    while (taille > 0) {
        const ssize_t n = read(fd, p, taille);
        if (n <= 0) return false;
        p += n;
        taille -= static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void travailler(int w, int n, int processus, const TTache& tache, int fd) {
    for (int t = w; t < n; t += processus) {
        const std::string r = tache(t);
        const TEntete e{t, static_cast<uint32_t>(r.size())};
        if (!ecrire_tout(fd, &e, sizeof e) || !ecrire_tout(fd, r.data(), r.size())) _exit(1);
    }
    // `_exit` skips the exit handlers and stream buffers inherited from the parent, which are the
    // parent's to run and flush.
    close(fd);
    _exit(0);
}

}  // namespace

bool executer_taches(int n, int processus, const TTache& tache, const TReception& reception) {
    if (processus <= 1) {
        for (int t = 0; t < n; ++t) reception(t, tache(t));
        return true;
    }
    std::fflush(nullptr);  // nothing buffered may be written twice
    std::vector<pollfd> tubes;
    std::vector<pid_t> pids;
    // With 3 tasks and 8 processes only 3 workers start; the stride stays 8, so each runs one
    // task.
    for (int w = 0; w < processus && w < n; ++w) {
        int fd[2];
        if (pipe(fd) != 0) return false;
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            close(fd[0]);
            for (const pollfd& p : tubes) close(p.fd);
            travailler(w, n, processus, tache, fd[1]);
        }
        // While the parent held this write end, its reads would never meet end of file and the
        // polling loop would not finish.
        close(fd[1]);
        tubes.push_back({fd[0], POLLIN, 0});
        pids.push_back(pid);
    }

    std::map<int, std::string> en_attente;
    int suivante = 0;
    bool sain = true;
    for (size_t ouverts = tubes.size(); ouverts > 0;) {
        if (poll(tubes.data(), tubes.size(), -1) < 0) {
            sain = false;
            break;
        }
        for (pollfd& p : tubes) {
            if (p.fd < 0 || p.revents == 0) continue;
            TEntete e;
            // Closing between two messages is how a worker normally ends; one that died there
            // shows in its exit status below.
            if (!lire_tout(p.fd, &e, sizeof e)) {
                close(p.fd);
                p.fd = -1;
                --ouverts;
                continue;
            }
            std::string r(e.longueur, '\0');
            if (!lire_tout(p.fd, r.data(), r.size())) {
                sain = false;
                close(p.fd);
                p.fd = -1;
                --ouverts;
                continue;
            }
            en_attente[e.tache] = std::move(r);
        }
        // If tasks 1 and 2 arrive first they wait in the map; once 0 arrives, all three are
        // delivered in turn.
        for (auto it = en_attente.find(suivante); it != en_attente.end();
             it = en_attente.find(suivante)) {
            reception(suivante++, it->second);
            en_attente.erase(it);
        }
    }
    for (const pid_t pid : pids) {
        int statut = 0;
        if (waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
            sain = false;
    }
    return sain && suivante == n;
}
