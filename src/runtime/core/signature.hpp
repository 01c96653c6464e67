#pragma once

namespace rt::detail {

/// Gives the plain function type of a lambda or function pointer.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};

template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Type = R(A...);
};

template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};

template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};

/// A null pointer of the callable's function type, for overloads to deduce its parameters from.
template <class F>
constexpr typename Signature<F>::Type* SIGNATURE_OF = nullptr;

} // namespace rt::detail
