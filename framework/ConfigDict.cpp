/*
 * Writes a JSON value piece by piece into a string, stops adding pieces once the limit is passed,
 * then cuts the surplus and marks the cut.
 */
#include "framework/ConfigDict.h"

namespace zefo {

namespace {

constexpr int MAX_SHOWN_DEPTH = 16;
constexpr const char* CUT = "…";

class Excerpt final {
public:
    explicit Excerpt(std::size_t maxChars) : _maxChars(maxChars) {}

    void Write(const ConfigDict& value, int depth) {
        if (Full()) {
            return;
        }
        if (value.is_object() || value.is_array()) {
            // Depth counts from 0, so sixteen nested levels are written and a container inside the
            // sixteenth becomes the mark, even an empty one. This also bounds the recursion.
            if (depth >= MAX_SHOWN_DEPTH) {
                _text += CUT;
                return;
            }
            const bool isObject = value.is_object();
            _text += isObject ? '{' : '[';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (Full()) {
                    return;
                }
                if (!first) {
                    _text += ',';
                }
                first = false;
                if (isObject) {
                    _text += ToJsonText(ConfigDict(it.key()));
                    _text += ':';
                }
                Write(*it, depth + 1);
            }
            if (!Full()) {
                _text += isObject ? '}' : ']';
            }
            return;
        }
        _text += ToJsonText(value);
    }

    std::string Take() {
        if (_text.size() > _maxChars) {
            // Cut on a character boundary, never inside a UTF-8 sequence.
            std::size_t end = _maxChars;
            // The byte at end is the first one dropped. If it continues a character, step back to
            // that character's lead byte so the whole character goes.
            while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0U) == 0x80U) {
                --end;
            }
            _text.resize(end);
            _text += CUT;
        }
        return std::move(_text);
    }

private:
    // Strictly greater, because only an overshoot tells Take that text must be cut; a value that
    // fits exactly gets no mark. With a limit of 3, [1,2,3] stops at "[1,2" and is cut to "[1,"
    // plus the mark.
    bool Full() const { return _text.size() > _maxChars; }

    std::size_t _maxChars;
    std::string _text;
};

}  // namespace

std::string ToJsonExcerpt(const ConfigDict& value, std::size_t maxChars) {
    Excerpt excerpt(maxChars);
    excerpt.Write(value, 0);
    return excerpt.Take();
}

}  // namespace zefo
