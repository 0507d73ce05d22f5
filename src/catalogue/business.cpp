/*
 * Builds three calculators: eoq for stock orders, and capm and apt for a required rate of return.
 * Each is a static made on the first call from a declaration of inputs, result names, compute
 * function and screen layout. The compute lambdas pass the inputs to computeEoq, computeCapm or
 * computeApt and report what comes back under fixed names. The Piece tables above the calculators
 * find their values by those names, so the spelling must agree in the report, the results list and
 * the tables.
 */
#include "catalogue/business.h"

#include <array>

#include "catalogue/pictures.h"
#include "catalogue/values.h"

namespace pvns::catalogue {

namespace {

// Shared by capm and apt, so both report the same name with the same picture; capmShown and
// aptShown both look for "required_return".
void requiredReturn(Report& report, Real percent) {
  report.results({pictured("required_return", percent, percentPicture)});
}

// Spaces show no foreground, so it is the cyan given in barShown that makes row 6 a solid bar
// between the inputs and the results.
constexpr std::string_view blankRow =
    "                                                                                ";
// inputPicture shows a value as an input, by its field name; demand is not among the calculator's
// results. The entries with plain picture name a result instead.
constexpr Piece demandShown[] = {
    {"Demand for (X)  : ", yellow}, {"demand", lightGreen, Shows::inputPicture, unitsPicture}, {" unit(s)", lightGrey}};
constexpr Piece orderingShown[] = {{"Cost Per Order  : ", yellow},
                                   {"ordering_cost", lightGreen, Shows::picture, costPicture}};
constexpr Piece carryingShown[] = {{"Carrying Costs  : ", yellow},
                                   {"carrying_cost", lightGreen, Shows::picture, costPicture}};
// The hyphen is part of the name: this is the input field, while result names such as "lead_time"
// are written with an underscore.
constexpr Piece safetyShown[] = {{"Safety Stock (X): ", yellow},
                                 {"safety-stock", lightGreen, Shows::inputPicture, unitsPicture},
                                 {" unit(s)", lightGrey}};
constexpr Piece leadShown[] = {
    {"Delivery-time   : ", yellow}, {"lead_time", lightGreen, Shows::picture, unitsPicture}, {" week(s)", lightGrey}};
constexpr Piece barShown[] = {{blankRow, blue, Shows::text, {}, cyan}};
// The weeks are shown as a number without a picture, to match consoleNumber in the compute
// function below.
constexpr Piece weeksShown[] = {
    {"  (Calculations based on a", lightGrey}, {"weeks", lightGrey, Shows::number}, {" week year)", lightGrey}};
constexpr Piece quantityShown[] = {{" Optimal Inventory [in respect to minimal cost]      : ", lightGreen},
                                   {"order_quantity", lightRed, Shows::picture, unitsPicture},
                                   {" unit(s)", lightGrey}};
constexpr Piece reorderShown[] = {{" Inventory re-order point                            : ", lightGreen},
                                  {"reorder_point", lightRed, Shows::picture, unitsPicture},
                                  {" unit(s)", lightGrey}};
constexpr Piece averageShown[] = {{" Average inventory [during year]                     : ", lightGreen},
                                  {"average_inventory", lightRed, Shows::picture, unitsPicture},
                                  {" unit(s)", lightGrey}};
constexpr Piece ordersShown[] = {{" # of orders which should be placed annually         : ", lightGreen},
                                 {"orders_per_year", lightRed, Shows::picture, unitsPicture}};
// Rows 3 to 5 repeat the inputs in two columns, at 3 and 40. The bar and the weeks follow on rows
// 6 and 7, and the four results take every second row from 9 to 15.
constexpr ScreenLine eoqLines[] = {
    {3, 3, demandShown, true},   {3, 40, orderingShown},      {4, 40, carryingShown},
    {4, 3, safetyShown, true},   {5, 3, leadShown, true},     {6, 1, barShown},
    {7, 1, weeksShown, true},    {9, 2, quantityShown, true}, {11, 2, reorderShown, true},
    {13, 2, averageShown, true}, {15, 2, ordersShown},
};
constexpr Piece capmShown[] = {{"R. Rate of Return : ", white},
                               {"required_return", yellow, Shows::picture, percentPicture}};
constexpr ScreenLine capmLines[] = {{10, 2, capmShown}};
constexpr Piece aptShown[] = {{"Req. Rate of Return  : ", white},
                              {"required_return", yellow, Shows::picture, percentPicture}};
constexpr ScreenLine aptLines[] = {{15, 2, aptShown}};

}  // namespace

// The order of the inputs is the order of the typed values, and it differs from the order on the
// screen. In the example 1000 is the demand, 2 the carrying cost, 50 the ordering cost, 52 the
// weeks, 2 the lead time and 10 the safety stock.
const Calculator& eoq::calculator() {
  static const Calculator built{Declaration<eoq::In>{
      .name = "eoq",
      .description = "Order quantity, re-order point, stock and orders a year",
      .inputs = {eoq::demand, eoq::carryingCost, eoq::orderingCost, eoq::weeks, eoq::leadTime, eoq::safetyStock},
      .results = {"order_quantity", "reorder_point", "average_inventory", "orders_per_year", "weeks", "lead_time",
                  "ordering_cost", "carrying_cost"},
      .compute =
          [](const EoqInputs& in, Adjustments& notes, Report& report) {
            const EoqResult r = computeEoq(in, &notes);
            // The last four values come from r.terms, not from in, so the screen shows the weeks,
            // lead time and costs that computeEoq hands back with its results. They need names of
            // their own in the results list for the layout to find them.
            report.results({pictured("order_quantity", r.orderQuantity, unitsPicture),
                            pictured("reorder_point", r.reorderPoint, unitsPicture),
                            pictured("average_inventory", r.averageInventory, unitsPicture),
                            pictured("orders_per_year", r.ordersPerYear, unitsPicture),
                            consoleNumber("weeks", r.terms.weeks),
                            pictured("lead_time", r.terms.leadTime, unitsPicture),
                            pictured("ordering_cost", r.terms.orderingCost, costPicture),
                            pictured("carrying_cost", r.terms.carryingCost, costPicture)});
          },
      .examples = {"1000 2 50 52 2 10"},
      .screen = {.title = {.text = " Inventory-Management  (EOQ Model) "},
                 .banner = " Inventory-Management  [EOQ Model]  ",
                 .results = eoqLines},
  }};
  return built;
}

// The example reads as beta 1.2, risk-free rate 5 and market return 10, in the order of the
// inputs.
const Calculator& capm::calculator() {
  static const Calculator built{Declaration<capm::In>{
      .name = "capm",
      .description = "Required rate of return by the capital asset pricing model",
      .inputs = {capm::beta, capm::riskFree, capm::marketReturn},
      .results = {"required_return"},
      .compute = [](const CapmInputs& in, Adjustments& notes,
                    Report& report) { requiredReturn(report, computeCapm(in, &notes).percent); },
      .examples = {"1.2 5 10"},
      .screen = {.title = {.text = " Capital Asset Pricing Model "}, .results = capmLines},
  }};
  return built;
}

// k counts from 0, so 0 gives sensitivity1 and 3 gives sensitivity4. Anything else makes at()
// throw std::out_of_range; a negative k does so too, because the cast turns it into a huge index.
const Field<apt::In>& apt::sensitivityField(int k) {
  static const std::array fields{&sensitivity1, &sensitivity2, &sensitivity3, &sensitivity4};
  return *fields.at(static_cast<std::size_t>(k));
}

// Uses the same index as sensitivityField, so one k gives the sensitivity and the premium of the
// same factor.
const Field<apt::In>& apt::premiumField(int k) {
  static const std::array fields{&premium1, &premium2, &premium3, &premium4};
  return *fields.at(static_cast<std::size_t>(k));
}

const Calculator& apt::calculator() {
  static const Calculator built{Declaration<apt::In>{
      .name = "apt",
      .description = "Required return by a 4-factor arbitrage pricing model",
      .inputs = {apt::riskFree, apt::sensitivity1, apt::sensitivity2, apt::sensitivity3, apt::sensitivity4,
                 apt::premium1, apt::premium2, apt::premium3, apt::premium4},
      .results = {"required_return"},
      .compute =
          [](const apt::In& in, Adjustments& notes, Report& report) {
            // The fields fill one member each, while the model wants two arrays. Position matters
            // here: the first sensitivity belongs with the first premium, and so on through the
            // fourth.
            const AptInputs model{in.riskFree,
                                  {in.sensitivity1, in.sensitivity2, in.sensitivity3, in.sensitivity4},
                                  {in.premium1, in.premium2, in.premium3, in.premium4}};
            requiredReturn(report, computeApt(model, &notes).percent);
          },
      .examples = {"6.2 0.01 0.01 0.01 0.01"},
      .about = "The risk-free rate and the premiums open with a value: an empty value or a left-out option keeps it.",
      .screen = {.title = {.text = " Arbitrage Pricing Model "}, .results = aptLines},
  }};
  return built;
}

}  // namespace pvns::catalogue
