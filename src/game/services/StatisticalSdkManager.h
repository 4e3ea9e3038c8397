#pragma once

namespace splurge {

// Front end of the analytics library; also switches on crash collection.
class StatisticalSdkManager {
public:
    static void Init();
};

}  // namespace splurge
