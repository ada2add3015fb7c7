/*
 * Builds the print menu's entries, four reports and the printer configuration, and hands them to
 * print_menu together with the session's printer.
 */
#include "krw/app/print_commands.h"

#include "krw/browse/family_page.h"
#include "krw/print/print_menu.h"
#include "krw/print/printer_config.h"
#include "krw/reports/group_sheet_options.h"
#include "krw/reports/register_report.h"
#include "krw/reports/three_generation_chart.h"
#include "krw/wallchart/wall_chart.h"

namespace krw::app {

void open_print_menu(Session& session) {
  browse::RunState& s = session.state;
  const ui::Command commands[] = {
      {'T', "/T/hree gen or", [&] { reports::chart_options(s, session.chart_range); }},
      {'W', "/W/all charts",
       [&] {
         wallchart::run_wall_chart(s);
         // Only the wall chart entry redraws the current family page afterwards.
         browse::draw_page(s, s.current_page, false);
       }},
      {'R', "/R/egister report", [&] { reports::register_options(s, session.register_tables); }},
      {'G', "/G/roup sheet", [&] { reports::group_options(s, session.chart_range); }},
      {'C', "/C/onfig", [&] { print::configure(s.printer); }},
  };
  // The command array is local, so it lives only until print_menu returns.
  print::print_menu(s.printer, commands);
}

}  // namespace krw::app
