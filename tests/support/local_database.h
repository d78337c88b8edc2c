#pragma once

#include <memory>
#include <string>

#include "net/service_settings.h"
#include "support/temp_folder.h"

class QProcess;

namespace velarion {

// A real MariaDB server on a private folder and a free loopback port, with the database and the
// account that the settings name by default. Throws when it cannot be started.
class LocalDatabase {
 public:
  // `statements` are run in the new database.
  explicit LocalDatabase(const std::string& statements);
  ~LocalDatabase();

  // For the [Service] section's DatabasePort.
  int port() const { return settings_.port; }
  const DatabaseSettings& settings() const { return settings_; }

 private:
  void Initialise(const std::string& statements) const;
  void Start();

  TempFolder folder_;
  DatabaseSettings settings_;
  std::unique_ptr<QProcess> server_;
};

// The place tables of the upload form's cascades: two cities, one with a hostile name, their
// sights, two continents and their countries.
inline constexpr char kPlaceTables[] = R"(
    CREATE TABLE city_tw (city_id INT, city_en_name TEXT);
    INSERT INTO city_tw VALUES (1, 'Keelung'), (2, 'Ma''gong'' OR ''1');
    CREATE TABLE city_hot_scenery (city_id INT, hot_en TEXT);
    INSERT INTO city_hot_scenery VALUES (1, 'Harbour'), (2, 'Old street'), (1, 'Fort'), (2, 'Bay');
    CREATE TABLE world (world_id INT, world_name_en TEXT);
    INSERT INTO world VALUES (5, 'Africa'), (6, 'Oceania');
    CREATE TABLE country (world_id INT, country_name_en TEXT);
    INSERT INTO country VALUES (6, 'Fiji'), (5, 'Mali'), (6, 'Tonga');)";

}  // namespace velarion
