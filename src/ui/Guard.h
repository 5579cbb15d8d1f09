#pragma once

#include <QObject>
#include <cstddef>
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>

// The one guarded way to run an event handler: an exception the handler
// lets out is reported (the program installs its error box) and goes no
// further into Qt's event dispatch, which cannot carry it.
namespace ui {

using ErrorReporter = void (*)(const std::exception&);
// The program sets its error box here at start-up; until then, and for
// tests that set none, an error is written as a warning.
void setErrorReporter(ErrorReporter reporter);
void reportError(const std::exception& error);
void reportUnknownError();

template <class F>
void guarded(F&& handler) noexcept {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& e) {
    reportError(e);
  } catch (...) {
    reportUnknownError();
  }
}

namespace detail {

template <class T>
struct MemberArity;
template <class C, class R, class... P>
struct MemberArity<R (C::*)(P...)> : std::integral_constant<std::size_t, sizeof...(P)> {};
template <class C, class R, class... P>
struct MemberArity<R (C::*)(P...) const> : std::integral_constant<std::size_t, sizeof...(P)> {};

// Calls the handler with as many of the signal's values as it takes, as a
// plain connect() would.
template <class Receiver, class Slot, class... A>
void invokeHandler(Receiver* receiver, Slot slot, A&... values) {
  if constexpr (std::is_member_function_pointer_v<Slot>) {
    auto all = std::forward_as_tuple(values...);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (receiver->*slot)(std::get<I>(all)...);
    }
    (std::make_index_sequence<MemberArity<Slot>::value>{});
  } else if constexpr (std::is_invocable_v<Slot&, A&...>) {
    slot(values...);
  } else {
    slot();
  }
}

}  // namespace detail

// connect() for a handler that may fail: a member function of the receiver
// or a callable, taking none or the leading values of the signal.
template <class Sender, class Signal, class Receiver, class Slot>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Receiver* receiver, Slot slot) {
  return QObject::connect(sender, signal, receiver, [receiver, slot](auto&&... values) {
    guarded([&] { detail::invokeHandler(receiver, slot, values...); });
  });
}

}  // namespace ui
