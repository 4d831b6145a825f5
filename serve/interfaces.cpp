/*
 * Turns the addresses of this PC's network interfaces into the short list a room can use.
 * ThisPcAddresses asks the system, with one body for Windows and one for other platforms, and both
 * fill the same entries; RoomAddresses then filters such a list through PrivateIpv4 and drops
 * repeats. The filter works on the list it is given and asks the system for nothing. A failed
 * system query gives an empty list, with no other sign of the error.
 */
#include "serve/interfaces.h"

#include <algorithm>
#include <array>
#include <cstdio>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <windows.h>
#else
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

namespace serve {

bool PrivateIpv4(const std::string& address) {
    std::array<int, 4> b{};
    char extra = 0;
    if (std::sscanf(address.c_str(), "%d.%d.%d.%d%c", &b[0], &b[1], &b[2], &b[3], &extra) != 4) return false;
    for (int v : b)
        if (v < 0 || v > 255) return false;
    return b[0] == 10 || (b[0] == 172 && b[1] >= 16 && b[1] <= 31) || (b[0] == 192 && b[1] == 168);
}

std::vector<InterfaceAddress> RoomAddresses(const std::vector<InterfaceAddress>& all) {
    std::vector<InterfaceAddress> room;
    for (const InterfaceAddress& a : all) {
        if (!a.up || a.loopback || !a.ipv4 || !PrivateIpv4(a.address)) continue;
        // Compared by address alone, so of two interfaces with the same address the first keeps
        // its entry and its name.
        const bool seen = std::any_of(room.begin(), room.end(),
                                      [&](const InterfaceAddress& r) { return r.address == a.address; });
        if (!seen) room.push_back(a);
    }
    return room;
}

#ifdef _WIN32

namespace {
std::string Narrow(const wchar_t* text) {
    if (!text) return {};
    // With length -1 the size counts the closing zero: "Wi-Fi" gives 6 for a string of 5. A size
    // of 0 is a failure, 1 an empty text.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}
}  // namespace

std::vector<InterfaceAddress> ThisPcAddresses() {
    std::vector<InterfaceAddress> out;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    // Starts as an overflow so that the loop is entered; each overflow writes the needed size back
    // for the next resize.
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // The list may grow between the two calls: a few tries.
    for (int attempt = 0; attempt < 4 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(AF_UNSPEC, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST, nullptr,
                                      reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR) return out;
    for (auto* a = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); a; a = a->Next) {
        for (auto* u = a->FirstUnicastAddress; u; u = u->Next) {
            const sockaddr* sa = u->Address.lpSockaddr;
            if (!sa || (sa->sa_family != AF_INET && sa->sa_family != AF_INET6)) continue;
            char text[INET6_ADDRSTRLEN] = {};
            // inet_ntop takes the bare address bytes, not the sockaddr around them, and those lie
            // at a different place for each family.
            const void* raw = sa->sa_family == AF_INET
                                  ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(sa)->sin_addr)
                                  : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr);
            if (!inet_ntop(sa->sa_family, raw, text, sizeof text)) continue;
            InterfaceAddress entry;
            entry.name = Narrow(a->FriendlyName);
            entry.address = text;
            entry.up = a->OperStatus == IfOperStatusUp;
            entry.loopback = a->IfType == IF_TYPE_SOFTWARE_LOOPBACK;
            entry.ipv4 = sa->sa_family == AF_INET;
            out.push_back(entry);
        }
    }
    return out;
}

#else

std::vector<InterfaceAddress> ThisPcAddresses() {
    std::vector<InterfaceAddress> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so that is tested before the family
        // is read.
        if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6)) continue;
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw =
            i->ifa_addr->sa_family == AF_INET
                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr)
                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr);
        if (!inet_ntop(i->ifa_addr->sa_family, raw, text, sizeof text)) continue;
        InterfaceAddress entry;
        entry.name = i->ifa_name ? i->ifa_name : "";
        entry.address = text;
        entry.up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        entry.loopback = i->ifa_flags & IFF_LOOPBACK;
        entry.ipv4 = i->ifa_addr->sa_family == AF_INET;
        out.push_back(entry);
    }
    // The entries hold their own copies of the name and the text, so the list can go now.
    freeifaddrs(list);
    return out;
}

#endif

}  // namespace serve
