#pragma once
// The addresses a tablet in the room can reach this PC at: the private IPv4
// addresses (10/8, 172.16/12, 192.168/16) of the network interfaces that are
// up and are not the loopback. A school's network hands those out; anything
// else (a public address, a link-local one, IPv6) is either not the room's
// network or not typed into a tablet.
#include <string>
#include <vector>

namespace serve {

struct InterfaceAddress {
    std::string name;  // the interface's name as the system shows it ("eth0", "Wi-Fi")
    std::string address;    // dotted IPv4, or an IPv6 text
    bool up = false;
    bool loopback = false;
    bool ipv4 = false;
};

// Whether a dotted IPv4 text is in one of the private ranges.
bool PrivateIpv4(const std::string& address);

// The interfaces' addresses a room can use, in the order given, each once.
std::vector<InterfaceAddress> RoomAddresses(const std::vector<InterfaceAddress>& all);

// Every address of every interface of this PC (getifaddrs; on Windows
// GetAdaptersAddresses).
std::vector<InterfaceAddress> ThisPcAddresses();

}  // namespace serve
