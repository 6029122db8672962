// The failure messages that the tests expect, written once and apart from
// the core's own, word for word as the user sees them.
#ifndef ZARN_DERIVE_TESTING_MESSAGES_HPP
#define ZARN_DERIVE_TESTING_MESSAGES_HPP

#include <string>
#include <string_view>

namespace zd_testing {

inline constexpr const char newtype_only_message[] = "This trait can only be derived for newtypes";
inline constexpr const char not_a_str_message[] = "#[zarn_traits] attribute value must be a str";
inline constexpr const char out_of_memory_message[] = "zarn-derive: out of memory while expanding";
inline constexpr const char internal_error_message[] =
    "zarn-derive: internal error while expanding";
inline constexpr const char malformed_input_message[] = "malformed input token stream";

// `FromPrimitive` or `ToPrimitive` on an item that is neither an enum nor a
// newtype.
std::string neither_message(std::string_view derive, std::string_view item);
// The same on an enum whose variant `path` (`Item::Variant`) has fields.
std::string not_unitary_message(std::string_view derive, std::string_view path);
// A const parameter named like a variable of the generated code.
std::string const_param_message(std::string_view derive, std::string_view item,
                                std::string_view param);
// A tuple struct named like a variable of the generated code.
std::string struct_name_message(std::string_view derive, std::string_view item);

// The compiler's message for a text that its identifier constructor
// rejects: `{:?}` of the text (Rust's Debug form of a string) in backticks.
std::string invalid_ident_message(std::string_view text);
// What the core says when the host refuses an identifier without a message.
std::string refused_ident_message(std::string_view text);

}  // namespace zd_testing

#endif
