#pragma once

#include <string>

#include "game/online/OrderedDict.h"

namespace splurge::OnlineConfigMng {

// One app of the catalogue.
class AppInfo {
public:
    OrderedDict<OrderedDict<std::string>> languageIntroDict;  // language → text name → text
    OrderedDict<std::string> downloadURLDict;                 // platform → address
    std::string appIconURL;
};

// The catalogue of the maker's apps, this one among them.
class MultiAppInfo {
public:
    std::string gameSelf;              // this app's name in the catalogue
    OrderedDict<AppInfo> appInfoDict;  // app name → app, in display order
};

}  // namespace splurge::OnlineConfigMng
