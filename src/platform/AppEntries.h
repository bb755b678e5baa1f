#pragma once
// What an application's entry offers besides opening it: its own actions ("New Window") and the
// kinds of files it opens; and the kinds of files themselves. The core decides which files go
// to which application; the platform only tells and carries out.

#include <string>
#include <vector>

#include "platform/Workspace.h"

namespace orrinet {

struct AppEntryAction {
    std::string id;    // the entry's own name for it
    std::string name;  // as shown, in the user's language
    friend bool operator==(const AppEntryAction&, const AppEntryAction&) = default;
};

class AppEntries {
public:
    virtual ~AppEntries() = default;
    // The entry's actions, in its order; none for an entry without any or no entry at all.
    virtual std::vector<AppEntryAction> actionsOf(const Path& bundleURL) = 0;
    // Starts the action; reports nothing.
    virtual void launchAction(const Path& bundleURL, const std::string& bundleIdentifier, const std::string& action) = 0;
    // The content types the entry says it opens (wildcards such as "image/*" kept as written).
    virtual std::vector<std::string> contentTypesOf(const Path& bundleURL) = 0;
    // Opens the files with this application; never runs any of them.
    virtual void openFiles(const Path& bundleURL, const std::string& bundleIdentifier, const std::vector<Path>& files) = 0;

    // The content type of a file, from its name and its kind (a folder, say) without reading it;
    // "application/octet-stream" when nothing tells.
    virtual std::string contentTypeOfFile(const Path& file) = 0;
    // Whether files of `type` are also of `super` ("text/x-csrc" is "text/plain").
    virtual bool contentTypeIsA(const std::string& type, const std::string& super) = 0;
};

}  // namespace orrinet
