/*
 * Writes a track as a shapefile, either one record per point or one per segment. WritePoints and
 * WriteLines fill a Layer, which drafts the files through shapelib in a temporary folder. Failures
 * are gathered in `write_failed`, which is complete once the Layer is destroyed and its files are
 * closed. WriteShapefile then reads the draft back and writes it to the target beside a .prj file
 * with the coordinate system.
 */
#include "export/shapefile.h"

#include <shapefil.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/files.h"
#include "track/track.h"

namespace velarion {
namespace {

constexpr std::string_view kWgs84 =
    R"(GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.257223563]],)"
    R"(PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]])";
// The length of a time such as 2024-05-01T08:00:00Z.
constexpr int kTimeWidth = 20;

// shapelib writes in place and does not report what fails when it closes a file. So it works in
// a folder of its own, through a hook that notices.
thread_local bool write_failed = false;

int CloseAndNotice(SAFile file) {
  auto* stream = reinterpret_cast<FILE*>(file);
  // This must be asked before fclose, after which the stream is gone. fclose can fail as well,
  // since it writes out what is still buffered.
  const bool failed_earlier = std::ferror(stream) != 0;
  if (std::fclose(stream) != 0 || failed_earlier) write_failed = true;
  return 0;
}

// The geometry and the table of attributes, record for record.
class Layer {
 public:
  Layer(const std::filesystem::path& base, int type) : type_(type) {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FClose = CloseAndNotice;
    shapes_.reset(SHPCreateLL(base.c_str(), type, &hooks));
    table_.reset(DBFCreateLL(base.c_str(), "LDID/87", &hooks));
    if (!shapes_ || !table_) throw FileError("write", base, errno);
  }

  int AddField(const char* name, DBFFieldType type, int width, int decimals = 0) {
    return DBFAddField(table_.get(), name, type, width, decimals);
  }

  // Begins a record, whose fields are then set.
  void AddShape(Segment points) {
    std::vector<double> x, y, z;
    for (const TrackPoint& point : points) {
      x.push_back(point.position.longitude);
      y.push_back(point.position.latitude);
      z.push_back(point.altitude);
    }
    SHPObject* shape =
        SHPCreateSimpleObject(type_, static_cast<int>(x.size()), x.data(), y.data(), z.data());
    // The -1 appends a record. Its number is kept for the Set calls, so AddShape must come before
    // them and each row of the table matches its shape.
    record_ = SHPWriteObject(shapes_.get(), -1, shape);
    SHPDestroyObject(shape);
    if (record_ < 0) write_failed = true;
  }

  void Set(int field, double value) {
    DBFWriteDoubleAttribute(table_.get(), record_, field, value);
  }
  void Set(int field, DateTime utc) {
    DBFWriteStringAttribute(table_.get(), record_, field, IsoTime(utc).c_str());
  }

 private:
  int type_;
  int record_ = -1;
  // The destructors close both files and so run CloseAndNotice; a Layer must be gone before
  // `write_failed` is judged.
  std::unique_ptr<SHPInfo, decltype(&SHPClose)> shapes_{nullptr, SHPClose};
  std::unique_ptr<DBFInfo, decltype(&DBFClose)> table_{nullptr, DBFClose};
};

void WritePoints(const ExportedTrack& track, const std::filesystem::path& base) {
  Layer layer(base, SHPT_POINTZ);
  const int segment_field = layer.AddField("SEGMENT", FTInteger, 9);
  const int time_field = layer.AddField("TIME_UTC", FTString, kTimeWidth);
  const int speed_field = layer.AddField("SPEED_KMH", FTDouble, 8, 1);
  for (int segment = 0; const TrackPoint& point : track.points) {
    if (point.break_point) ++segment;
    // Each point is passed as a segment of length one that refers to the point itself.
    layer.AddShape({&point, 1});
    layer.Set(segment_field, segment);
    layer.Set(time_field, point.utc);
    layer.Set(speed_field, point.speed * kKilometresPerKnot);
  }
}

void WriteLines(const ExportedTrack& track, const std::filesystem::path& base) {
  Layer layer(base, SHPT_ARCZ);
  const int segment_field = layer.AddField("SEGMENT", FTInteger, 9);
  const int start_field = layer.AddField("START_UTC", FTString, kTimeWidth);
  const int end_field = layer.AddField("END_UTC", FTString, kTimeWidth);
  for (int number = 0; const Segment segment : track.Segments()) {
    // A line needs at least two points, so a segment of one point is drawn as that point twice,
    // with length zero. Its times still come from the segment.
    const TrackGrid shortest_line(2, segment.front());
    layer.AddShape(segment.size() > 1 ? segment : shortest_line);
    layer.Set(segment_field, ++number);
    layer.Set(start_field, segment.front().utc);
    layer.Set(end_field, segment.back().utc);
  }
}

std::filesystem::path WithExtension(std::filesystem::path file, const char* extension) {
  return file.replace_extension(extension);
}

}  // namespace

void WriteShapefile(const ExportedTrack& track, ShapeKind kind, const std::filesystem::path& file,
                    ReplaceOptions options) {
  const QTemporaryDir folder;
  if (!folder.isValid()) throw FileError("write", file, errno);
  const std::filesystem::path draft = folder.filePath("track.shp").toStdString();
  // A failure left from an earlier export on this thread would otherwise fail this one.
  write_failed = false;
  (kind == ShapeKind::kPoints ? WritePoints : WriteLines)(track, draft);
  // The writer has returned, so its Layer is destroyed and errors from closing are included.
  if (write_failed) throw FileError("write", file, EIO);

  // A list leaves its elements where they are when it grows, so no FileReplacement has to be
  // moved.
  std::list<FileReplacement> parts;
  parts.emplace_back(WithExtension(file, ".prj"), options).Write(kWgs84);
  for (const char* extension : {".dbf", ".shx", ".shp"}) {
    parts.emplace_back(WithExtension(file, extension), options)
        .Write(ReadFile(WithExtension(draft, extension)));
  }
  // All parts are flushed before the first is committed, so a Flush that throws leaves none of
  // them committed. The commits follow the order of the list, with .shp last, behind the files
  // that belong to it.
  for (FileReplacement& part : parts) part.Flush();
  for (FileReplacement& part : parts) part.Commit();
}

}  // namespace velarion
