// The online configuration document as it arrives: any bytes decoded from GB2312 (or taken as they
// are when they are not GB2312) and read by the version check, whose versions are then compared as
// the check compares them.
#include <span>

#include "FuzzSupport.h"
#include "engine/encoding/Gb2312.h"
#include "game/online/CheckVersionUpdate.h"
#include "game/online/Expand.h"
#include "game/online/OnlineConfigManager.h"

namespace {

using namespace splurge::OnlineConfigMng;

void Compare(const OrderedDict<std::string>& versions) {
    for (const auto& [platform, version] : versions) {
        (void)Expand::StringToNumberVersion(platform);
        (void)Expand::StringToNumberVersion(version);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Result<std::string> decoded = engine::DecodeGb2312(std::span(data, size));
    splurge::OnlineConfigMng::OnlineConfigManager root;
    CheckVersionUpdate check(root);
    check.Init(decoded ? *decoded : std::string(fuzz::Text(data, size)));
    const CheckVersionUpdate::OnlineVersionInfo& info = check.OnlineVersionInfos();
    Compare(info.latestVersionDict);
    Compare(info.minimumVersionDict);
    for (const auto& [language, notes] : info.updateDict) Compare(notes);
    return 0;
}
