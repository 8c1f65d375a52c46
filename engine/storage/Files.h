#pragma once
// Assets by search path, the writable directory, and whole-file reads and atomic, durable writes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

// The asset root that search paths are relative to (a relative one is taken from the working folder at once),
// and the writable directory; the host sets both.
void setAssetRoot(const std::string& directory);
void setWritableDir(const std::string& directory);
// Always ends with '/'.
std::string writableDir();

void setSearchPaths(std::vector<std::string> paths);
// A folder below each search path ("1x") whose files stand in for the path's own where they exist: the
// pictures drawn for a window that needs fewer pixels a point. None ("") by default.
void setDensityFolder(std::string folder);
// The full path of an asset: the first search path that has it (in its density folder first), then the asset
// root; a path that is already absolute is returned as it is. A missing asset gives the name under the root.
std::string fullPath(const std::string& name);
bool exists(const std::string& path);

// The whole file, or nullopt (logged by name) when it cannot be read. Only a regular file is read, and opening
// never waits: a pipe or a folder under the name is a file that cannot be read.
std::optional<std::string> read(const std::string& path);

// What the reader of a save finds under its name.
enum class Found { Nothing, Bytes, Unreadable };
// Reads a save. Something under the name that cannot be read (not a regular file, no permission, a failed read)
// is logged and kept aside (below), so that the next save does not replace what may still be wanted.
Found readSave(const std::string& path, std::string& bytes);
// Moves a save that cannot be used aside, as `path` with ".damaged" appended, and logs it. Where the folder does
// not allow that, the file stays and no write replaces it for the rest of the run, as in a read-only folder.
// True when it was moved, so that a new file may take its place.
bool keepAside(const std::string& path);

// Writes to a temporary file beside `path`, syncs it and renames it into place, so a reader finds either the
// old file or the new one. Any failure is logged by name and returns false, leaving the old file whole.
// A file that already holds exactly these bytes is left as it is. Only a regular file is replaced (a symbolic
// link to one is replaced itself, never written through), and none that keepAside() left in place.
bool writeAtomic(const std::string& path, std::string_view bytes);
// Whether the file is there and holds exactly these bytes.
bool holds(const std::string& path, std::string_view bytes);
bool remove(const std::string& path);
// Removes the temporary files that writeAtomic left in the folder when it was stopped between making one and
// renaming it into place. Only for a folder that no other game is writing in (a locked save folder).
void removeTemporaries(const std::string& directory);

// Told of every asset that the game asked for and that is not there (a read below the asset root, a sound), so
// that a scripted run can fail on it. The name is relative to the asset root.
using MissingAssetHandler = std::function<void(const std::string& name)>;
void setMissingAssetHandler(MissingAssetHandler handler);
void reportMissingAsset(const std::string& name);

// For tests of what a failed or interrupted save leaves behind: asked before each writeAtomic with its path, a
// fault that returns true makes that write fail as a full disk would. None by default.
using WriteFault = std::function<bool(const std::string& path)>;
void setWriteFault(WriteFault fault);

}  // namespace engine::files
