// The room's server (serve/http_server.h) alone, for the page tests in a
// browser: serves <folder> and one lesson beside it on <host>, a free port,
// prints the page's folder address and serves until its input closes.
//
//   serve_page_program <folder> <host> [<lesson name> <lesson file>]
#include <cstdio>
#include <iostream>
#include <string>

#include "serve/http_server.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <folder> <host> [<lesson name> <lesson file>]\n", argv[0]);
        return 2;
    }
    serve::Site site;
    site.folder = argv[1];
    if (argc == 5) {
        site.lessonName = argv[3];
        site.lessonFile = argv[4];
    }
    serve::HttpServer server;
    const serve::StartResult r = server.Start(site, argv[2], 0);
    if (!r.started) {
        std::fprintf(stderr, "not serving: %s\n", r.detail.c_str());
        return 1;
    }
    std::printf("http://%s:%d/\n", argv[2], r.port);
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    server.Stop();
    return 0;
}
