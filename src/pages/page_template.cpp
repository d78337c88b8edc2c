#include "pages/page_template.h"

#include <QFile>
#include <deque>
#include <kainjow/mustache.hpp>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

namespace mustache = kainjow::mustache;

std::string ReadTemplate(std::string_view name) {
  QFile file(":/pages/" + QString::fromUtf8(name));
  if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("No template " + std::string(name));
  return ReplaceLineBreaks(file.readAll().toStdString(), "\r\n");
}

mustache::data ToData(const TemplateValues& values);

mustache::data ToData(const TemplateValue& value) {
  if (const auto* on = std::get_if<bool>(&value.content())) return *on;
  if (const auto* text = std::get_if<std::string>(&value.content())) return *text;
  mustache::data rows(mustache::data::type::list);
  for (const TemplateValues& row : std::get<TemplateValue::Rows>(value.content())) {
    rows.push_back(ToData(row));
  }
  return rows;
}

mustache::data ToData(const TemplateValues& values) {
  mustache::data data;
  for (const auto& [name, value] : values) data[name] = ToData(value);
  return data;
}

// Takes partials from the resources, and does not let a misspelt name pass as an empty value.
class StrictContext final : public mustache::context<std::string> {
 public:
  using context::context;

  const mustache::data* get(const std::string& name) const override {
    const mustache::data* value = context::get(name);
    if (!value) throw std::logic_error("No template value " + name);
    return value;
  }

  // The line that holds the partial's tag supplies its last line end.
  const mustache::data* get_partial(const std::string& name) const override {
    return &partials_.emplace_back(std::string(TrimEnd(ReadTemplate(name))));
  }

 private:
  mutable std::deque<mustache::data> partials_;
};

}  // namespace

TemplateValue::TemplateValue(double number) : content_(GeneralNumber(number)) {}

TemplateValue::TemplateValue(GeoPoint position)
    : content_(GeneralNumber(position.latitude) + ',' + GeneralNumber(position.longitude)) {}

std::string RenderTemplate(std::string_view name, const TemplateValues& values) {
  mustache::mustache page(ReadTemplate(name));
  page.set_custom_escape([](const std::string& text) { return text; });
  const mustache::data data = ToData(values);
  StrictContext context(&data);
  std::string text = page.render(context);
  if (!page.is_valid()) throw std::logic_error(std::string(name) + ": " + page.error_message());
  return text;
}

}  // namespace velarion
