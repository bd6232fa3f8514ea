// Runs independent tasks (games) on several processes. The engine is single-threaded global
// state, so each worker is a forked copy of the process with the engine already set up; a task
// sends back its result as bytes, and the results come back in task order whatever the number
// of workers, so a run repeats exactly.
#pragma once

#include <functional>
#include <string>

using TTache = std::function<std::string(int tache)>;
using TReception = std::function<void(int tache, const std::string& resultat)>;

// Runs tasks 0 to n - 1, worker w taking tasks w, w + p, w + 2p, ... With one process the tasks
// run in this process. Returns false when a worker could not be started or failed.
bool executer_taches(int n, int processus, const TTache& tache, const TReception& reception);
