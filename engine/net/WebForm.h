#pragma once
// Kelvo::WebForm — the fields of an HTML form, posted as
// "application/x-www-form-urlencoded": name=value pairs in the order added,
// joined by '&', each name and value percent-encoded (a space as '+').
//
//   Kelvo::WebForm form;
//   form.AddField("name", "Lin Mei");
//   auto request = Kelvo::WebRequest::Post(url, form.data());
//   request->SetRequestHeader("Content-Type", Kelvo::WebForm::ContentType);
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kelvo {

class WebForm {
public:
    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

    // A name given twice is sent twice, as a browser does.
    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // The encoded body; empty for a form without fields.
    std::vector<std::uint8_t> data() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace Kelvo
