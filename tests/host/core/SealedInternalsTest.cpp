/*
 * Proves at compile time that code outside the host cannot call the functions meant for the host
 * alone. Each concept asks whether one such call would compile, and the tests assert that the
 * answer is no. Since an unknown name also counts as "no", a function renamed or given other
 * parameters in the host has to be changed here as well.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "host/core/Component.hpp"
#include "host/core/HostKey.hpp"
#include "host/core/Routine.hpp"
#include "host/core/Scheduler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace {

using host::Component;
using host::GameObject;

// Checked by the compiler: code outside the host (as this test is) cannot
// reach the world's bookkeeping, advance time or touch a routine's insides.
// Each concept is templated so that a refused access reads as "not satisfied".
template <class W>
concept CanRegisterAComponent = requires(W& w, Component& c) {
  // The braces ask for a first argument made from nothing. HostKey has no default constructor
  // usable from here, as the first assertion below checks, so a caller cannot supply a key this
  // way.
  w.attached({}, c);
};
template <class W>
concept CanReportAnEnabledChange = requires(W& w, Component& c) {
  w.componentEnabledChanged({}, c);
};
template <class W>
concept CanReportAnActiveChange = requires(W& w, GameObject& o) {
  w.activeInHierarchyChanged({}, o);
};
template <class W>
concept CanScheduleACallOnAnyComponent = requires(W& w, Component& c) {
  // Aims at the world's own entry point, where the component is an argument and could be any; a
  // component's own invoke() is a separate function.
  w.invoke({}, c, "Open", 0.f);
};
template <class W>
concept CanRunAHook = requires(W& w, Component& c) {
  w.call({}, c, "hook", [] {});
};
template <class W>
concept CanReportAnException = requires(W& w, Component& c) {
  w.reportException({}, c, "hook", "what");
};

template <class T>
concept CanBeginAFrame = requires(T& t) {
  t.beginFrame(0.02f);
};
template <class T>
concept CanEnterAFixedStep = requires(T& t) {
  t.setInFixedStep(true);
};
template <class R>
concept ExposesItsCoroutine = requires(R& r) {
  r.handle();
};
template <class H>
concept ExposesItsState = requires(H& h) {
  h.state();
};
// Being able to call either function satisfies the concept, so its negation below demands that
// both are out of reach.
template <class S>
concept CanResumeRoutines = requires(S& s) {
  s.resumeFrameWaits();
}
|| requires(S& s) { s.resumeEndOfFrame(); };

// The assertions are decided while compiling: a breach stops the build, and at run time the body
// has nothing left to do.
TEST(SealedInternals, GameCodeCannotReachTheWorldsBookkeeping) {
  static_assert(!std::is_default_constructible_v<host::HostKey>);
  static_assert(!CanRegisterAComponent<host::World>);
  static_assert(!CanReportAnEnabledChange<host::World>);
  static_assert(!CanReportAnActiveChange<host::World>);
  static_assert(!CanScheduleACallOnAnyComponent<host::World>);
  static_assert(!CanRunAHook<host::World>);
  static_assert(!CanReportAnException<host::World>);
}

// Covers the frame clock, a routine's coroutine handle, the state behind a RoutineHandle and the
// scheduler's resume functions, through which outside code could run routines out of turn.
TEST(SealedInternals, GameCodeCannotAdvanceTimeOrRoutines) {
  static_assert(!CanBeginAFrame<host::Time>);
  static_assert(!CanEnterAFixedStep<host::Time>);
  static_assert(!ExposesItsCoroutine<host::Routine>);
  static_assert(!ExposesItsState<host::RoutineHandle>);
  static_assert(!CanResumeRoutines<host::Scheduler>);
}

}  // namespace
