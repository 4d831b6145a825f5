/*
 * Keeps the single PageHost that the page's callbacks read.
 */
#include "app/web/page_host.h"

namespace {
PageHost& Host() {
    static PageHost host;
    return host;
}
}  // namespace

const PageHost& CurrentPageHost() { return Host(); }
void SetPageHost(PageHost host) { Host() = std::move(host); }
