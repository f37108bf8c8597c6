// Wrong teacher codes in a row, and how long the code box then waits: from the fifth wrong code
// in a row, 2 s, doubling with each further one up to a minute; the right code starts again.
// Times are seconds since midnight, as the clock seam gives them; a wait runs on past midnight.
// One lives as long as the program, so that closing and opening the view does not start again.
#pragma once

namespace teacher {

class CodeTries {
  public:
    static constexpr int kFree = 5;
    static constexpr double kFirstWait = 2;
    static constexpr double kLongestWait = 60;

    void wrong(double now);
    void right() { *this = {}; }
    // Seconds before the next code may be tried; 0 when it may be tried now.
    double waitLeft(double now) const;
    int wrongInARow() const { return wrongs; }

  private:
    int wrongs = 0;
    double since = 0; // when the last wrong code was typed
    double wait = 0;  // how long after it the box waits
};

} // namespace teacher
