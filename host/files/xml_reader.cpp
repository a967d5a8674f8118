/*
 * Runs expat over a text and turns its callbacks into calls on a stack of element readers. A start
 * tag asks the innermost reader for a child reader and pushes it; an end tag calls `End` on that
 * one and destroys it. The caller's `top` lies below the stack, so it is asked for the root's
 * reader but gets no `End`. The first failure is kept with its line, stops the parser, and is
 * thrown once control is back in `Run`.
 */
#include "host/files/xml_reader.h"

#include "host/error.h"
#include "host/files/xml_text.h"

#include <algorithm>
#include <expat.h>

namespace vexal::host {
namespace {

constexpr std::size_t kDeepestNesting = 32;
/// The parser copies what it is given, so it gets a large file piece by piece.
constexpr std::size_t kPieceSize = 1 << 20;

class Parse
{
public:
    Parse(const std::string& file, ElementReader& top) : file_(file), top_(top)
    {
        if (!parser_)
            throw std::bad_alloc();
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), Calling<&Parse::Start>, Calling<&Parse::End>);
        XML_SetCharacterDataHandler(parser_.get(), Calling<&Parse::Text>);
        XML_SetStartDoctypeDeclHandler(parser_.get(), Calling<&Parse::Doctype>);
    }

    /// The readers of children may refer to those of their parents.
    ~Parse()
    {
        // Popped from the innermost outwards, as the vector's own destructor promises no such
        // order.
        while (!open_.empty())
            open_.pop_back();
    }

    void Run(std::string_view xml)
    {
        // Runs at least once, so that an empty text is also finished and reported as an error. A
        // text of 2.5 MiB goes in as 1, 1 and 0.5 MiB, and only the last call is marked final.
        do {
            const std::string_view piece = xml.substr(0, kPieceSize);
            xml.remove_prefix(piece.size());
            if (XML_Parse(parser_.get(), piece.data(), static_cast<int>(piece.size()), xml.empty()) != XML_STATUS_OK)
                throw failure_.value_or(Located(XML_ErrorString(XML_GetErrorCode(parser_.get()))));
        } while (!xml.empty());
    }

private:
    /// No exception may pass through the parser, which is C.
    template <auto handler, class... Arguments>
    static void Calling(void* data, Arguments... arguments)
    {
        auto& self = *static_cast<Parse*>(data);
        try {
            // Expat may still make some calls after it is stopped. If the start of an empty
            // element failed, nothing was pushed, and its end would pop the parent's reader.
            if (!self.failure_)
                (self.*handler)(arguments...);
        } catch (const std::exception& error) {
            self.failure_ = self.Located(error.what());
            XML_StopParser(self.parser_.get(), XML_FALSE);
        }
    }

    LocatedError Located(const char* reason) const { return {file_, XML_GetCurrentLineNumber(parser_.get()), reason}; }

    void Start(const char* name, const char** attributes)
    {
        // Checked before the push: 32 elements may be open at once, and the 33rd is refused.
        if (open_.size() >= kDeepestNesting)
            throw Error("the elements are nested too deeply");
        tag_.name = FromXmlText(name);
        tag_.attributes.clear();
        for (; *attributes; attributes += 2)
            tag_.attributes.emplace_back(FromXmlText(attributes[0]), FromXmlText(attributes[1]));
        // `tag_` is overwritten by the next start tag, so a reader must copy what it wants to
        // keep.
        open_.push_back((open_.empty() ? top_ : *open_.back()).Child(tag_));
    }

    void End(const char*)
    {
        open_.back()->End();
        open_.pop_back();
    }

    void Text(const char* text, int length)
    {
        // Indentation and line breaks between elements pass. The parser may deliver one text in
        // several parts, and each is judged by itself.
        if (std::string_view(text, length).find_first_not_of(" \t\r\n") != std::string_view::npos)
            throw Error("there is text outside any attribute");
    }

    void Doctype(const char*, const char*, const char*, int) { throw Error("a DTD is not allowed"); }

    const std::string& file_;
    ElementReader& top_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_{XML_ParserCreate(nullptr), XML_ParserFree};
    std::vector<std::unique_ptr<ElementReader>> open_;
    XmlTag tag_;
    std::optional<LocatedError> failure_;
};

} // namespace

// An absent attribute gives no value, an empty one an empty view. The view points into this tag
// and lasts no longer than it.
std::optional<StringView> XmlTag::Find(StringView attribute) const
{
    const auto found =
        std::ranges::find(attributes, attribute, [](const auto& pair) { return StringView(pair.first); });
    return found == attributes.end() ? std::nullopt : std::optional<StringView>(found->second);
}

std::unique_ptr<ElementReader> ElementReader::Child(const XmlTag& tag)
{
    throw Error("the element " + Quoted(tag.name) + " does not belong here");
}

void ReadXml(std::string_view xml, const std::string& file, ElementReader& top)
{
    Parse(file, top).Run(xml);
}

} // namespace vexal::host
