#include "Sandbox/Routes/AgreementDocument.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Sandbox/JsonFields.hpp"
#include "Sandbox/PdfWriter.hpp"
#include "Sandbox/Routes/DocumentText.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

int wholeAt(const json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string monthsText(const DocumentText& words, int months) {
    return std::to_string(months) + (months == 1 ? words.say(" month", " mes") : words.say(" months", " meses"));
}

} // namespace

std::vector<AgreementDocument::Payment> AgreementDocument::monthly(const std::string& firstDue, int count,
                                                                   double amount, int paid) {
    std::vector<Payment> payments;
    for (int k = 0; k < std::min(count, kMostPayments); ++k) {
        payments.push_back({DocumentText::monthsAfter(firstDue, k), amount, k < paid});
    }
    return payments;
}

std::string AgreementDocument::contract(const json& contract, const std::string& line, bool spanish) {
    const DocumentText words(spanish);
    const bool lease = contract.contains("leaseSequenceNumber");
    const int term = std::max(0, wholeAt(contract, "contractTermInMonths"));
    const int made = std::clamp(wholeAt(contract, "durationInMonths"), 0, term);
    const double monthlyPayment = numberAt(contract, "monthlyPayment");
    Content content;
    content.title = lease ? (flag(contract, "zuvaLeaseInd") ? words.say("Zuva lease agreement", "Contrato de arrendamiento Zuva")
                                                            : words.say("Lease agreement", "Contrato de arrendamiento"))
                          : words.say("Device installment agreement", "Contrato de pagos a plazos del equipo");
    content.number = text(contract, "zuvaLeaseNumber", text(contract, "contractId"));
    content.line = line;
    content.device = text(contract, "itemName");
    auto& terms = content.terms;
    terms.push_back({words.say("Start date", "Fecha de inicio"), words.date(text(contract, "startDate"))});
    terms.push_back({words.say("End date", "Fecha de fin"), words.date(text(contract, "endDate"))});
    terms.push_back({words.say("Term", "Plazo"), monthsText(words, term)});
    terms.push_back({words.say("Monthly payment", "Pago mensual"), DocumentText::money(monthlyPayment)});
    terms.push_back({words.say("Payments made", "Pagos hechos"),
                     std::to_string(made) + words.say(" of ", " de ") + std::to_string(term)});
    terms.push_back({words.say("Months remaining", "Meses restantes"),
                     std::to_string(std::max(0, wholeAt(contract, "timeRemainingInMonths")))});
    if (lease) {
        terms.push_back({words.say("Purchase option price", "Precio de la opción de compra"),
                         DocumentText::money(numberAt(contract, "purchaseOptionPrice"))});
        if (contract.contains("amtFromCustToPurchase")) {
            terms.push_back({words.say("Price to own it today", "Precio para comprarlo hoy"),
                             DocumentText::money(numberAt(contract, "amtFromCustToPurchase"))});
        }
    } else {
        terms.push_back({words.say("Amount financed", "Monto financiado"), DocumentText::money(numberAt(contract, "loanAmount"))});
        terms.push_back({words.say("Paid so far", "Pagado hasta ahora"), DocumentText::money(numberAt(contract, "loanPaidAmount"))});
        terms.push_back({words.say("Left to pay", "Saldo por pagar"), DocumentText::money(numberAt(contract, "payOffAmount"))});
    }
    content.payments = monthly(text(contract, "startDate"), term, monthlyPayment, made);
    return write(content, spanish);
}

std::string AgreementDocument::purchase(const json& lease, const json& loan, const json& terms, const std::string& line,
                                        bool spanish) {
    const DocumentText words(spanish);
    Content content;
    content.title = words.say("Installment agreement to buy your leased device",
                              "Contrato de pagos a plazos para comprar tu equipo arrendado");
    content.number = text(loan, "loanNumber");
    content.line = line;
    content.device = text(lease, "itemName");
    const int months = std::max(0, wholeAt(terms, "term"));
    content.terms = {
        {words.say("Lease", "Arrendamiento"), text(lease, "zuvaLeaseNumber", text(lease, "contractId"))},
        {words.say("Amount financed", "Monto financiado"), DocumentText::money(numberAt(terms, "loanAmount"))},
        {words.say("Sales tax", "Impuesto sobre la venta"), DocumentText::money(numberAt(loan, "salesTax"))},
        {words.say("Term", "Plazo"), monthsText(words, months)},
        {words.say("Monthly installment", "Pago mensual"), DocumentText::money(numberAt(terms, "installmentAmount"))},
        {words.say("First installment due", "Primer pago"), words.date(text(terms, "firstInstallmentDueDate"))},
        {words.say("Last installment due", "Último pago"), words.date(text(terms, "lastInstallmentDueDate"))},
        {words.say("Status", "Estado"), text(loan, "status") == "SIGNED" ? words.say("Signed", "Firmado")
                                                                         : words.say("Waiting for your signature",
                                                                                     "Pendiente de tu firma")},
    };
    content.payments = monthly(text(terms, "firstInstallmentDueDate"), months, numberAt(terms, "installmentAmount"), 0);
    return write(content, spanish);
}

std::string AgreementDocument::cartDevice(const json& subpackage, const std::string& agreementId, int term,
                                          const std::string& today, bool spanish) {
    const DocumentText words(spanish);
    const json device = subpackage.value("device", json::object());
    const json price = device.value("devicePrice", json::object());
    Content content;
    content.title = term > 0 ? words.say("Device installment agreement", "Contrato de pagos a plazos del equipo")
                             : words.say("Device purchase agreement", "Contrato de compra del equipo");
    content.number = agreementId;
    const std::string ptn = text(subpackage.value("currentSubscriberInfo", json::object()), "ptn");
    content.line = ptn.empty() ? words.say("A new line", "Una línea nueva")
                               : std::string(words.say("Line ", "Línea ")) + DocumentText::phone(ptn);
    content.device = text(device, "name");
    content.terms.push_back({words.say("Full price", "Precio completo"), DocumentText::money(numberAt(price, "originalPrice"))});
    content.terms.push_back({words.say("Due today", "A pagar hoy"), DocumentText::money(numberAt(price, "discountedPrice"))});
    if (term > 0) {
        const double installment = numberAt(price, "firstMonthInstallmentPrice");
        content.terms.push_back({words.say("Term", "Plazo"), monthsText(words, term)});
        content.terms.push_back({words.say("Monthly installment", "Pago mensual"), DocumentText::money(installment)});
        content.payments = monthly(DocumentText::monthsAfter(today, 1), term, installment, 0);
    }
    return write(content, spanish);
}

std::string AgreementDocument::lineDevice(const json& subpackage, const std::string& agreementId,
                                          const std::string& deviceName, int months, const std::string& today,
                                          bool spanish) {
    const DocumentText words(spanish);
    const json subscriber = subpackage.value("currentSubscriberInfo", json::object());
    const json loan = subscriber.value("loanDetails", json::object());
    const json settlement = loan.value("contractTerminationDetails", json::object());
    Content content;
    content.title = words.say("Installment purchase agreement", "Contrato de compra a plazos");
    content.number = agreementId;
    content.line = std::string(words.say("Line ", "Línea ")) + DocumentText::phone(text(subscriber, "ptn"));
    content.device = deviceName;
    const double installment = numberAt(settlement, "contractTerminationMonthlyAmount");
    content.terms.push_back({words.say("Remaining balance", "Saldo pendiente"),
                             DocumentText::money(numberAt(loan, "deviceRemainingAmount"))});
    if (months > 0) content.terms.push_back({words.say("Term", "Plazo"), monthsText(words, months)});
    content.terms.push_back({words.say("Monthly installment", "Pago mensual"), DocumentText::money(installment)});
    if (months > 0) content.payments = monthly(DocumentText::monthsAfter(today, 1), months, installment, 0);
    return write(content, spanish);
}

std::string AgreementDocument::write(const Content& content, bool spanish) {
    const DocumentText words(spanish);
    PdfWriter pdf([words](int page, int pages) { return words.pageOf(page, pages); },
                  words.say("The rest of this agreement is too long to print here.",
                            "El resto de este contrato es demasiado largo para imprimirlo aquí."));
    pdf.title(content.title);
    pdf.row(words.say("Agreement number", "Número de contrato"), content.number);
    if (!content.line.empty()) pdf.row(words.say("Line", "Línea"), content.line);
    pdf.heading(words.say("Device", "Equipo"));
    pdf.paragraph(content.device);
    pdf.heading(words.say("Terms", "Condiciones"));
    for (const auto& [label, value] : content.terms) pdf.row(label, value);
    if (!content.payments.empty()) {
        pdf.heading(words.say("Payments", "Pagos"));
        for (std::size_t i = 0; i < content.payments.size(); ++i) {
            const auto& payment = content.payments[i];
            const std::string label = std::string(words.say("Payment ", "Pago ")) + std::to_string(i + 1) + ", " +
                                      words.say("due ", "vence el ") + words.date(payment.dueDate) +
                                      (payment.paid ? words.say(" (paid)", " (pagado)") : "");
            pdf.subRow(label, DocumentText::money(payment.amount));
        }
    }
    return pdf.file();
}

} // namespace sandbox
