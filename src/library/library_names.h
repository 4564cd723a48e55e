#pragma once
// Which names the two library files can hold. Both files are read token by
// token: a TAB or a line break ends a token, and a token that begins with
// "[" is a section header. A name that breaks either rule would come back
// from the next start as something else, or stop it.

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

// What keeps `name` from reading back as itself, as a message for the user,
// or nothing when it can be stored.
std::optional<std::string> StoredNameFault(std::string_view name);

// Letters compared without regard to case, as the files compare section names.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tavlo
