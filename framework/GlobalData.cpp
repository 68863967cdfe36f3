/*
 * Reports a GlobalData read whose requested kind differs from the stored one, naming the key and
 * both kinds.
 */
#include "framework/GlobalData.h"

namespace zefo {

void GlobalData::ThrowTypeMismatch(const std::string& item, const GlobalDataValue& stored,
                                   std::string_view askedKind) {
    throw TypeMismatchException(
        FormatMessage("Value under key ({0}) in GlobalData dictionary is of kind ({1}), not ({2}).",
                      {item, KindName(stored), askedKind}));
}

}  // namespace zefo
