#pragma once

#include <QtGlobal>

#include <utility>

namespace zmr {

/// Base of a service that exists once. The newest living object of the class is the one in use, so a
/// test replaces the service just by holding its own; without one, `Service::System()` serves.
template <class Service>
class Replaceable {
public:
    static Service& current() { return s_current ? static_cast<Service&>(*s_current) : Service::System(); }

    virtual ~Replaceable() { s_current = m_replaced; }

protected:
    Replaceable() : m_replaced(std::exchange(s_current, this)) {}

private:
    Q_DISABLE_COPY_MOVE(Replaceable)

    static inline Replaceable* s_current = nullptr;
    Replaceable* m_replaced;
};

} // namespace zmr
