#include "krw/wallchart/person_box.h"

#include <algorithm>

#include "common/text_case.h"
#include "krw/data/record_text.h"
#include "krw/ui/screen_kit.h"
#include "krw/wallchart/box_glyphs.h"

namespace krw::wallchart {
namespace {

using common::IndividualRecord;

// A corner field of `width` characters at the left or the right end of an edge: the text with the corner
// character on its outer side, filled with ─ towards the middle of the edge. A text of five characters
// takes the corner's place, and so does any text too long to stand beside it; a text longer than the
// field keeps its first characters.
std::string corner_field(const std::string& text, char corner, int width, bool left) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  std::string field = text.size() == 5 || text.size() + 1 > w ? text : left ? corner + text : text + corner;
  if (field.size() > w) field.resize(w);
  const std::string fill(w - field.size(), glyph::horizontal);
  return left ? field + fill : fill + field;
}

class Box {
 public:
  Box(const PrintedChart& printed, const BoxOptions& options, int p)
      : printed_(printed),
        options_(options),
        chart_(printed.chart),
        p_(p),
        record_(printed.db.read_record(p)),
        spouse_(record_.spouse != 0 ? printed.db.read_record(record_.spouse) : IndividualRecord{}),
        cw_(options.cell_width),
        half_(options.cell_width / 2),
        right_width_(options.cell_width - options.cell_width / 2 - 1) {}

  std::array<std::string, 5> lines() const {
    std::array<std::string, 5> box = {top_edge(), name_line(record_.given1), name_line(record_.given2),
                                      surname_line(), bottom_edge()};
    const bool others =
        record_.spouse != 0 && printed_.type != ChartType::ancestors && chart_.on_chart(record_.spouse);
    const int spouse_col = chart_.col(record_.spouse);
    const int own_col = chart_.col(p_);
    // A couple's boxes are joined by ╞╡ between them.
    if (others && spouse_col < own_col) {
      if (box[0][0] == glyph::top_left) box[0][0] = glyph::tee_down;
      for (int i = 1; i <= 3; ++i) box[static_cast<std::size_t>(i)][0] = glyph::couple_left;
    }
    if (others && spouse_col > own_col) {
      if (box[0].back() == glyph::top_right) box[0].back() = glyph::tee_down;
      for (int i = 1; i <= 3; ++i) box[static_cast<std::size_t>(i)].back() = glyph::couple_right;
      if (box[4].back() == glyph::bottom_right) box[4].back() = glyph::tee_up;
    }
    return box;
  }

 private:
  // The link to the record's split record or collapse copy, when that record stands on the chart too: a
  // chart laid out without collapses leaves it off, and its row and column would point at no cell.
  int collapse_link() const {
    const int link = record_.collapse_link;
    return link != 0 && chart_.on_chart(link < 0 ? -link : link) ? link : 0;
  }

  std::string cross_reference() const {
    // A collapse copy points at the row of its split record instead.
    if (collapse_link() < 0) return "R" + std::to_string(chart_.row(-collapse_link()));
    if (options_.cross_ref == -1) {
      const int page = printed_.tables.page_table[p_];
      return page != 0 ? std::to_string(page) : std::string();
    }
    if (options_.cross_ref == 1) {
      const long first = record_.spouse != 0 ? printed_.tables.main_record_table[spouse_.spouse]
                                             : static_cast<long>(record_.main_record);
      return std::to_string(first);
    }
    return {};
  }

  bool other_marriages() const {
    return record_.other_marriage != 0 || (record_.main_record != 0 && record_.main_record != p_);
  }

  std::string top_edge() const {
    std::string line = corner_field(cross_reference(), glyph::top_left, half_, true);
    line += record_.father != 0 && chart_.on_chart(record_.father) ? glyph::tee_up : glyph::horizontal;
    if (collapse_link() < 0) {
      const std::string y = "C" + std::to_string(chart_.col(-collapse_link()));
      return line + corner_field(y, glyph::top_right, right_width_, false);
    }
    if (options_.marriage_ref && other_marriages()) {
      return line + corner_field({glyph::horizontal, 'O', 'M', glyph::horizontal}, glyph::top_right,
                                 right_width_, false);
    }
    return line + corner_field("", glyph::top_right, right_width_, false);
  }

  std::string framed(std::string_view text) const {
    return glyph::vertical + ui::center_text(text, cw_ - 2) + glyph::vertical;
  }
  std::string name_line(common::NameNumber name) const { return framed(printed_.db.name_text(name)); }
  std::string surname_line() const {
    return framed(common::to_upper_cp437(printed_.db.name_text(record_.surname) +
                                         data::title_suffix(printed_.db, record_.title)));
  }

  std::string year(common::DateCode date) const {
    // year_text keeps four characters even for a damaged date of more than four digits.
    if (options_.dates && common::has_year(date)) return data::year_text(date);
    return std::string(4, glyph::horizontal);
  }

  std::string bottom_edge() const {
    const bool spouse_left = record_.spouse != 0 && printed_.type != ChartType::ancestors &&
                             chart_.on_chart(record_.spouse) && chart_.col(record_.spouse) < chart_.col(p_);
    const char corner = spouse_left ? glyph::tee_up : glyph::bottom_left;
    const std::string left =
        collapse_link() > 0 ? "R" + std::to_string(chart_.row(collapse_link())) : year(record_.birth.date);
    std::string line = corner_field(left, corner, half_, true);

    const int first_child = record_.sex == 'F' ? record_.first_child : spouse_.first_child;
    const bool drops = first_child != 0 && record_.spouse != 0 &&
                       (chart_.col(record_.spouse) > chart_.col(p_) || printed_.type == ChartType::ancestors);
    line += drops ? glyph::tee_down : glyph::horizontal;

    const std::string right =
        collapse_link() > 0 ? "C" + std::to_string(chart_.col(collapse_link())) : year(record_.death.date);
    return line + corner_field(right, glyph::bottom_right, right_width_, false);
  }

  const PrintedChart& printed_;
  const BoxOptions& options_;
  const ChartModel& chart_;
  int p_;
  IndividualRecord record_;
  IndividualRecord spouse_;
  int cw_;
  int half_;
  int right_width_;
};

}  // namespace

BoxOptions box_options(const print::PrinterSettings& settings) {
  return {settings.wall_cell_width, settings.wall_dates != 0, settings.wall_marriage_ref != 0,
          settings.wall_cross_ref};
}

std::array<std::string, 5> person_box(const PrintedChart& printed, const BoxOptions& options, int p) {
  return Box(printed, options, p).lines();
}

}  // namespace krw::wallchart
