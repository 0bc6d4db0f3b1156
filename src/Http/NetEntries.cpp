/*
 * Loads the network module on the first request and hands out its function table; the result is
 * kept even when null, so a failed load is not tried again.
 */
#include "Http/NetEntries.h"

#include "prefs/ProgramModule.h"

const NetEntries* NetEntries::Get()
{
    using Getter = const NetEntries* (*)();
    static const NetEntries* const entries = [] {
        const auto get = reinterpret_cast<Getter>(LoadProgramModuleEntry(
            "quillmere_net.so", kNetEntriesName, "Uploading and the secret store are"));
        return get ? get() : nullptr;
    }();
    return entries;
}
