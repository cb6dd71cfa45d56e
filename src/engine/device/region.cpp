#include "engine/device/region.h"

#include <algorithm>
#include <string_view>

#include "engine/device/device.h"
#include "runtime/text.h"

namespace engine {
namespace {

struct Currency {
    std::string_view symbol;
    std::string_view regions;
};

constexpr Currency kCurrencies[] = {
    {"$", "AR AU CA CL CO MX NZ SG US"},
    {"€", "AT BE CY DE EE ES FI FR GR HR IE IT LT LU LV MT NL PT SI SK"},
    {"£", "GB"},
    {"¥", "CN JP"},
    {"HK$", "HK"},
    {"MOP$", "MO"},
    {"NT$", "TW"},
    {"₩", "KR"},
    {"₹", "IN"},
    {"R$", "BR"},
    {"₽", "RU"},
    {"₺", "TR"},
    {"฿", "TH"},
    {"₫", "VN"},
    {"₱", "PH"},
    {"Rp", "ID"},
    {"RM", "MY"},
    {"CHF", "CH"},
    {"zł", "PL"},
    {"kr", "DK NO SE"},
};

}  // namespace

std::string Region() { return runtime::Split(Device().locale, '-').back(); }

std::string CurrencySymbol() {
    const auto region = Region();
    for (const auto& [symbol, regions] : kCurrencies) {
        if (std::ranges::count(runtime::Split(regions, ' '), region) > 0) return std::string(symbol);
    }
    return "¤";
}

}  // namespace engine
