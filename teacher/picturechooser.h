// The picture a new child gets: one that fewest children on the class list have, so that no two
// share one while there are pictures left. Children who cannot read yet find their button by it.
#pragma once

#include "platform/resultsstore.h"

#include <array>
#include <vector>

namespace teacher {

class PictureChooser {
  public:
    // Counts the pictures of the children still on the list; a removed child's is free again.
    explicit PictureChooser(const std::vector<platform::ChildEntry>& children);
    // The picture fewest children have, the first of those on a tie.
    int peek() const;
    // The same, counted as given to one more child.
    int next();

  private:
    std::array<int, platform::ResultsStore::kPictures> used{};
};

} // namespace teacher
