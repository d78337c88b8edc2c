#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/geo_point.h"

namespace velarion {

class TemplateValue;
using TemplateValues = std::map<std::string, TemplateValue>;

// A text that is already escaped for the place where it lands, a number, a position, a switch, or
// the rows of a section. Rows also see the values around them.
class TemplateValue {
 public:
  using Rows = std::vector<TemplateValues>;

  TemplateValue() = default;  // a switch that is off
  TemplateValue(std::string text) : content_(std::move(text)) {}
  TemplateValue(std::string_view text) : content_(std::string(text)) {}
  TemplateValue(const char* text) : content_(std::string(text)) {}
  TemplateValue(bool on) : content_(on) {}
  TemplateValue(int number) : content_(std::to_string(number)) {}
  TemplateValue(size_t number) : content_(std::to_string(number)) {}
  TemplateValue(double number);      // as GeneralNumber writes it
  TemplateValue(GeoPoint position);  // "latitude,longitude"
  TemplateValue(Rows rows) : content_(std::move(rows)) {}

  const std::variant<bool, std::string, Rows>& content() const { return content_; }

 private:
  std::variant<bool, std::string, Rows> content_;
};

// Fills a mustache template. `name` is its path below src/pages/, and so is the name in a
// "{{>partial}}". Nothing is escaped here. Lines end in CR LF. A template that is missing or
// malformed, or that asks for a value which was not given, is a std::logic_error.
std::string RenderTemplate(std::string_view name, const TemplateValues& values = {});

}  // namespace velarion
