// What a command prints on its standard output, for tests that read files with outside tools.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

inline std::string sortie_de(const std::string& commande) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(commande.c_str(), "r"), pclose);
    std::string texte;
    char tampon[4096];
    size_t n;
    while (p && (n = std::fread(tampon, 1, sizeof tampon, p.get())) > 0) texte.append(tampon, n);
    return texte;
}
