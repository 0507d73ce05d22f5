#include "catalogue/business.h"

#include <array>

#include "catalogue/pictures.h"
#include "catalogue/values.h"

namespace pvns::catalogue {

namespace {

constexpr std::string_view unitsPicture = "#######";
constexpr std::string_view costPicture = "#,###,###.##";

void requiredReturn(Report& report, Real percent) {
  report.results({pictured("required_return", percent, percentPicture)});
}

}  // namespace

const Calculator eoq::calculator{Declaration<eoq::In>{
    .name = "eoq",
    .description = "Order quantity, re-order point, stock and orders a year",
    .inputs = {eoq::demand, eoq::carryingCost, eoq::orderingCost, eoq::weeks, eoq::leadTime, eoq::safetyStock},
    .results = {"order_quantity", "reorder_point", "average_inventory", "orders_per_year", "weeks", "lead_time",
                "ordering_cost", "carrying_cost"},
    .compute =
        [](const EoqInputs& in, Adjustments& notes, Report& report) {
          const EoqResult r = computeEoq(in, &notes);
          report.results({pictured("order_quantity", r.orderQuantity, unitsPicture),
                          pictured("reorder_point", r.reorderPoint, unitsPicture),
                          pictured("average_inventory", r.averageInventory, unitsPicture),
                          pictured("orders_per_year", r.ordersPerYear, unitsPicture),
                          consoleNumber("weeks", r.terms.weeks), pictured("lead_time", r.terms.leadTime, unitsPicture),
                          pictured("ordering_cost", r.terms.orderingCost, costPicture),
                          pictured("carrying_cost", r.terms.carryingCost, costPicture)});
        },
    .examples = {"1000 2 50 52 2 10"},
}};

const Calculator capm::calculator{Declaration<capm::In>{
    .name = "capm",
    .description = "Required rate of return by the capital asset pricing model",
    .inputs = {capm::beta, capm::riskFree, capm::marketReturn},
    .results = {"required_return"},
    .compute = [](const CapmInputs& in, Adjustments& notes,
                  Report& report) { requiredReturn(report, computeCapm(in, &notes).percent); },
    .examples = {"1.2 5 10"},
}};

const Field<apt::In>& apt::sensitivityField(int k) {
  static const std::array fields{&sensitivity1, &sensitivity2, &sensitivity3, &sensitivity4};
  return *fields.at(static_cast<std::size_t>(k));
}

const Field<apt::In>& apt::premiumField(int k) {
  static const std::array fields{&premium1, &premium2, &premium3, &premium4};
  return *fields.at(static_cast<std::size_t>(k));
}

const Calculator apt::calculator{Declaration<apt::In>{
    .name = "apt",
    .description = "Required return by a 4-factor arbitrage pricing model",
    .inputs = {apt::riskFree, apt::sensitivity1, apt::sensitivity2, apt::sensitivity3, apt::sensitivity4, apt::premium1,
               apt::premium2, apt::premium3, apt::premium4},
    .results = {"required_return"},
    .compute =
        [](const apt::In& in, Adjustments& notes, Report& report) {
          const AptInputs model{in.riskFree,
                                {in.sensitivity1, in.sensitivity2, in.sensitivity3, in.sensitivity4},
                                {in.premium1, in.premium2, in.premium3, in.premium4}};
          requiredReturn(report, computeApt(model, &notes).percent);
        },
    .examples = {"6.2 0.01 0.01 0.01 0.01"},
    .about = "The risk-free rate and the premiums open with a value: an empty value or a left-out option keeps it.",
}};

}  // namespace pvns::catalogue
