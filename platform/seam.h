// A replaceable service: the real implementation unless a test has installed a fake.
#pragma once

namespace platform {

template <class Interface> class Seam {
  public:
    static Interface& get() { return fake ? *fake : Interface::real(); }
    static void install(Interface* replacement) { fake = replacement; }
    static bool faked() { return fake != nullptr; }

  private:
    inline static Interface* fake = nullptr;
};

// Installs a fake for the lifetime of the guard.
template <class Interface> class ScopedSeam {
  public:
    explicit ScopedSeam(Interface& replacement) { Seam<Interface>::install(&replacement); }
    ~ScopedSeam() { Seam<Interface>::install(nullptr); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;
};

} // namespace platform
