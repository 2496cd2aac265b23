#pragma once

#include "framework/io/XmlElement.h"

namespace Thalor::Framework::IO {

/// A declaration and any number of top-level elements. No namespaces, no document types, no indentation.
class XmlDocument : public XmlNode {
public:
    void SetDeclaration(std::string text) { m_Declaration = std::move(text); }

    /// The first top-level element of that name, or null.
    XmlElement* FindElement(std::string_view name) const { return (*this)[name]; }

    /// The text of the whole document, on one line.
    std::string OuterXml() const;

    /// Replaces the elements by those of the text. Throws XmlParserException, keeping what was read up to the error.
    void LoadXml(std::string_view text);

private:
    std::string m_Declaration = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)";
};

}  // namespace Thalor::Framework::IO
