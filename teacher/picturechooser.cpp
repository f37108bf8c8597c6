/*
 * Keeps a count for each picture and hands out the lowest; picture numbers outside the array are
 * passed over, as they would index beyond it.
 */
#include "teacher/picturechooser.h"

#include <algorithm>

namespace teacher {

PictureChooser::PictureChooser(const std::vector<platform::ChildEntry>& children) {
    for (const platform::ChildEntry& c : children)
        if (!c.removed && c.picture >= 0 && c.picture < int(used.size())) ++used[c.picture];
}

int PictureChooser::peek() const {
    return int(std::min_element(used.begin(), used.end()) - used.begin());
}

int PictureChooser::next() {
    const int picture = peek();
    ++used[picture];
    return picture;
}

} // namespace teacher
