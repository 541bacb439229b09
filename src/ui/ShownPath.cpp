/*
 * Only paths starting with a slash are looked up; an empty answer keeps the path.
 */
#include "ui/ShownPath.h"

#include "platform/DosNamespace.h"

std::string ShownPath(const DosNamespace& dos, const std::string& path) {
    if (!path.starts_with('/'))
        return path;
    const std::string dosPath = dos.ToDos(path);
    return dosPath.empty() ? path : dosPath;
}
