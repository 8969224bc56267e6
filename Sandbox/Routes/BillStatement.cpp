/*
 * Lays out an account's current bill as a PDF from three stored documents. BillStatement::pdf
 * loads them and hands them to a writer made for that one bill, which adds rows to its PDF from
 * top to bottom, so the order of the calls is the order on the page. The bill's own amounts are
 * added up here from its charges, while the total due is read from the billing ledger; the
 * payments listed between them help to explain the difference.
 */
#include "Sandbox/Routes/BillStatement.hpp"

#include <nlohmann/json.hpp>

#include "Sandbox/JsonFields.hpp"
#include "Sandbox/PdfWriter.hpp"
#include "Sandbox/Routes/DocumentText.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Sandbox/SpanishCopy.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

class BillWriter {
public:
    // The page-number callback holds its own DocumentText, so it does not refer back to this
    // object. The closing argument does use words_, which therefore has to be built before pdf_.
    BillWriter(bool spanish, SpanishCopy copy)
        : words_(spanish),
          copy_(std::move(copy)),
          pdf_([words = DocumentText(spanish)](int page, int pages) { return words.pageOf(page, pages); },
               words_.say("The rest of this bill is too long to print here.",
                          "El resto de esta factura es demasiado largo para imprimirlo aquí.")) {}

    std::string write(const std::string& accountId, const json& bill, const json& billing, const json& subscriptions) {
        const json status = billing.value("financialStatus", json::object());
        const json contact = billing.value("billingContact", json::object());
        const json address = contact.value("address", json::object());

        pdf_.title(words_.say("Your monthly bill", "Tu factura mensual"));
        const std::string name = text(contact, "firstName") + " " + text(contact, "lastName");
        // When both names are empty, the joining space is all that is left, and no line is
        // written.
        if (name != " ") pdf_.paragraph(name);
        if (isText(address, "address1")) pdf_.paragraph(text(address, "address1"));
        if (isText(address, "city")) {
            pdf_.paragraph(text(address, "city") + ", " + text(address, "state") + " " + text(address, "zip"));
        }
        pdf_.space();
        pdf_.row(words_.say("Account number", "Número de cuenta"), accountId);
        pdf_.row(words_.say("Bill date", "Fecha de la factura"), words_.date(text(bill, "billDate")));
        pdf_.row(words_.say("Bill period", "Periodo de facturación"),
                 words_.date(text(bill, "periodStart")) + " \u2013 " + words_.date(text(bill, "periodEnd")));
        pdf_.space();
        // Read from the ledger, not added up from the bill, so it can differ from the amount of
        // the bill below.
        pdf_.row(words_.say("Total due", "Total a pagar"), DocumentText::money(numberAt(status, "totalDue")), true);
        if (isText(status, "dueDate")) pdf_.row(words_.say("Due", "Vence el"), words_.date(text(status, "dueDate")), true);
        if (numberAt(status, "pastDueAmount") > 0) {
            pdf_.row(words_.say("Past due, included in the total", "Vencido, incluido en el total"),
                     DocumentText::money(numberAt(status, "pastDueAmount")));
        }

        const double newCharges = chargesOf(bill);
        // What the bill came to when written: with 100.00 carried over, 60.00 received and 50.00
        // of new charges, it is 90.00.
        const double billed = numberAt(bill, "previousBalance") - numberAt(bill, "paymentsReceived") + newCharges;
        pdf_.heading(words_.say("Summary", "Resumen"));
        pdf_.row(words_.say("Previous balance", "Saldo anterior"), DocumentText::money(numberAt(bill, "previousBalance")));
        // Negated so that money received shows as a deduction from the balance above.
        pdf_.row(words_.say("Payments received", "Pagos recibidos"),
                 DocumentText::money(-numberAt(bill, "paymentsReceived")));
        pdf_.row(words_.say("New charges", "Cargos nuevos"), DocumentText::money(newCharges));
        pdf_.row(words_.say("Amount of this bill", "Monto de esta factura"), DocumentText::money(billed), true);
        // Must stand between the bill's amount and the total due, because these rows lead from the
        // one to the other.
        paymentsSince(text(bill, "billDate"), billing.value("pastPayments", json::array()));
        // A negative balance is money in the customer's favor. It is shown without its sign, as
        // the label already says credit.
        if (numberAt(status, "arBalance") < 0) {
            pdf_.row(words_.say("Credit on your account", "Crédito en tu cuenta"),
                     DocumentText::money(-numberAt(status, "arBalance")));
        }
        pdf_.row(words_.say("Total due", "Total a pagar"), DocumentText::money(numberAt(status, "totalDue")), true);

        for (const auto& line : bill.value("lines", json::array())) {
            if (!line.is_object()) continue;
            pdf_.heading(words_.line(subscriptions, text(line, "subscriptionId")));
            // charges() writes the detail rows as well as adding them up, so it has to run after
            // the heading and before the total's row.
            const double total = charges(line.value("charges", json::array()));
            pdf_.row(words_.say("Total for this line", "Total de esta línea"), DocumentText::money(total), true);
        }
        const json account = bill.value("accountCharges", json::array());
        if (account.is_array() && !account.empty()) {
            pdf_.heading(words_.say("Account charges and credits", "Cargos y créditos de la cuenta"));
            // The argument is evaluated before row() is entered, so the detail rows still come out
            // above their total.
            pdf_.row(words_.say("Total for the account", "Total de la cuenta"), DocumentText::money(charges(account)),
                     true);
        }
        pdf_.space();
        // The same figure as in the summary, repeated where the detail ends so that the reader can
        // check one against the other.
        pdf_.row(words_.say("New charges", "Cargos nuevos"), DocumentText::money(newCharges), true);
        return pdf_.file();
    }

private:
    static double sum(const json& list) {
        double total = 0;
        if (!list.is_array()) return total;
        for (const auto& charge : list) total += numberAt(charge, "amount");
        // Rounding removes the small errors of adding binary fractions, such as 0.1 + 0.2 not
        // being exactly 0.3.
        return cents(total);
    }
    // Adds the account's and the lines' lists through sum(), the function that also gives the
    // printed totals, so the new charges agree with the totals under the headings.
    static double chargesOf(const json& bill) {
        double total = sum(bill.value("accountCharges", json::array()));
        for (const auto& line : bill.value("lines", json::array())) {
            if (line.is_object()) total += sum(line.value("charges", json::array()));
        }
        return cents(total);
    }

    // Writes each charge of the list; their sum.
    double charges(const json& list) {
        if (!list.is_array()) return 0;
        for (const auto& charge : list) {
            const std::string name = text(charge, "name");
            // A charge name that the Spanish copy does not have is printed as it is.
            const std::string shown = words_.spanish() ? copy_.translate(name).value_or(name) : name;
            pdf_.subRow(shown, DocumentText::money(numberAt(charge, "amount")));
        }
        return sum(list);
    }

    // The payments made after the bill was written (newest first, as the history keeps them).
    void paymentsSince(const std::string& billDate, const json& history) {
        if (!history.is_array()) return;
        for (const auto& payment : history) {
            // The dates are compared as text, which follows the calendar as long as both are
            // written year first with padded zeros. A payment on the bill's own date is left out.
            if (!payment.is_object() || text(payment, "date") <= billDate) continue;
            std::string label = std::string(words_.say("Payment of ", "Pago del ")) + words_.date(text(payment, "date"));
            if (!text(payment, "nickname").empty()) label += " (" + text(payment, "nickname") + ")";
            pdf_.row(label, DocumentText::money(-numberAt(payment, "amount")));
        }
    }

    // Members are built in this order, not in that of the initializer list: words_ must stay above
    // pdf_, whose construction uses it.
    DocumentText words_;
    SpanishCopy copy_;
    PdfWriter pdf_;
};

} // namespace

std::optional<std::string> BillStatement::pdf(SandboxServer& server, const std::string& accountId, bool spanish) {
    const auto bill = server.documents().get(accountId, "bill");
    const auto billing = server.documents().get(accountId, "billing");
    if (!bill || !bill->is_object() || !billing || !billing->is_object()) return std::nullopt;
    // Unlike the other two documents, this one may be missing; the bill is then written with an
    // empty list of lines to look names up in.
    const auto subscriptions = server.documents().get(accountId, "subscriptions").value_or(json::array());
    BillWriter writer(spanish, SpanishCopy(RouteAnswers::fixtureObject(server, "gateway/copy-es.json")));
    return writer.write(accountId, *bill, *billing, subscriptions);
}

} // namespace sandbox
