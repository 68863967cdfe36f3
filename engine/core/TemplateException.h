#pragma once

#include <string>

#include "engine/core/EngineException.h"

namespace engine {

// A template (or scene object record) that cannot be built. The message names the template
// path, the object path inside the built tree and the field, when they are known.
class TemplateException : public EngineException {
public:
    TemplateException(std::string templatePath, std::string objectPath, std::string field,
                      const std::string& problem)
        : EngineException(Describe(templatePath, objectPath, field, problem)),
          _templatePath(std::move(templatePath)),
          _objectPath(std::move(objectPath)),
          _field(std::move(field)) {}

    const std::string& templatePath() const { return _templatePath; }
    const std::string& objectPath() const { return _objectPath; }
    const std::string& field() const { return _field; }

private:
    static std::string Describe(const std::string& templatePath, const std::string& objectPath,
                                const std::string& field, const std::string& problem) {
        std::string text = "template '" + templatePath + "'";
        if (!objectPath.empty()) {
            text += ", object '" + objectPath + "'";
        }
        if (!field.empty()) {
            text += ", field '" + field + "'";
        }
        return text + ": " + problem;
    }

    std::string _templatePath;
    std::string _objectPath;
    std::string _field;
};

}  // namespace engine
