<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Wie auf diesem Computer</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Unter %@ antwortet nichts. Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Unter %@ antwortet nichts. Starten Sie zuerst Ollama oder LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Eine Zeile kann eine Soll- oder eine Habenbuchung haben, nicht beides.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Beträge können nicht negativ sein. Verwenden Sie stattdessen die andere Spalte.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Eine Buchung braucht mindestens zwei Zeilen.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Ein anderes Programm ändert die Buchhaltungsdatei ständig. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>An zwei Stellen geändert</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Wählen Sie ein Bank- oder Kartenkonto für den Import.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Rückgängig machen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Jede Zeile braucht einen Soll- oder Habenbetrag.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Wechselkurse müssen größer als null sein.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Wählen Sie für jede Zeile ein Konto.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Nächster Zeitraum</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Eigener Zeitraum…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>seit %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Bis liegt vor Von. Wählen Sie ein Datum am oder nach dem %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ zum Fälligkeitsdatum abgerechnet</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld Raten des Zahlungsplans zum Fälligkeitsdatum abgerechnet</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>„%@“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ ist verfügbar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Ohne Sichern beenden?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Neuerungen ansehen</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Die Datei bleibt unverändert. Angezeigt wird die Beispielbuchhaltung, die nicht gesichert wird.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>die Sperre für Kelvo einschalten</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>Ihre Buchhaltung entsperren</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Die Raten des Zahlungsplans konnten nicht abgerechnet werden</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Quartale und Jahre folgen Ihrem Geschäftsjahr (Beginn %@) · Einstellungen › Geschäftsjahr &amp; Abschluss</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Stand %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Vorheriges Monatsende</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Nächstes Monatsende</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>An einem Datum</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Monatsende wählen</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>An einem Datum…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Ein anderes Programm hat eine andere Buchhaltung in „%@“ abgelegt. Ihre Änderungen bleiben hier erhalten: Sichern Sie sie mit „Kopie exportieren“ an einem anderen Ort.</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>Name der Buchhaltung</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>Berichtswährung</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>Abschlussdatum</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>Steuereinstellungen</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>Nummernkreise</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>Sammelkonten</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>Anlageeinstellungen</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>Einrichtungsliste</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>Agenteneinstellungen</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>Prognoseeinstellungen</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>Unternehmensbewertung</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>Kontoauszugs-Layouts</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>Layouts der Handelsdateien</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Ihre Änderungen konnten nicht gesichert werden</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Wenn Sie trotzdem wechseln, gehen die nicht gesicherten Änderungen verloren. „Abbrechen“ lässt diese Buchhaltung geöffnet, damit Sie es erneut versuchen oder eine Kopie exportieren können.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Trotzdem wechseln</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ wartet auf Sie</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld Änderungen zur Freigabe</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ wartet auf Sie: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ wartet auf Sie: %ld Änderungen</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ hat eine Einrichtung für %@ vorgeschlagen</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ hat %ld Änderungen vorgenommen</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 Konto</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld Konten</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Eröffnungssalden · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Eröffnungssalden</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 Kontakt</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld Kontakte</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 Steuerschlüssel</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld Steuerschlüssel</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ gehört zu einem abgeschlossenen Bankabgleich. Öffnen Sie diesen Abgleich zuerst wieder.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Ein Agent hat %@ geändert, während Sie bearbeitet haben. Ihre Fassung wurde behalten; die Änderung des Agenten steht im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Soll (%@) und Haben (%@) müssen gleich sein.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen. Wählen Sie ein späteres Datum.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Es gibt keinen %@-Kurs für %@. Fügen Sie einen unter Einstellungen → Währungen hinzu und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Sichern fehlgeschlagen · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>„%@“ rückgängig gemacht</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Buchhaltung</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Fälligkeiten</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Kapitalfluss</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Kontenplan</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Hauptbuch</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Anlageerträge</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Geldanlagen</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Gewinn und Verlust</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>1 exchange rate</source>
        <translation>1 Wechselkurs</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld Wechselkurse</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Die Änderung konnte nicht freigegeben werden</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Die Buchhaltung hat sich seit der Anfrage geändert; lehnen Sie sie ab und fragen Sie erneut.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld Änderungen freigegeben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Die Einrichtung konnte nicht übernommen werden</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Einrichtung von %@ übernommen</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ liegt als Entwurf bereit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Der Entwurf konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Die Rechnung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Wiederkehrende Buchungen konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nichts fällig</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Alle wiederkehrenden Posten sind bis %@ aktuell.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Zu prüfende Entwürfe: %ld. Automatisch gebucht: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Erstellte Rechnungen: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Erstellte Eingangsrechnungen: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Erstellte Buchungen: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>%@ konnte nicht gebucht werden</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Kelvo-Buchhaltung (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>„%@“ in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Papierkorb zeigen</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Dieser Computer hat keinen Papierkorb für diesen Benutzer: Der Datenordner ist unbekannt.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Der Papierkorb-Ordner konnte in „%@“ nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Die Beispielbuchhaltung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Arbeitsbereich anlegen</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Der Arbeitsbereich konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importieren und zusammenführen</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Hinzugefügte Einträge: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Bereits in Ihrer Buchhaltung: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Abweichend von Ihrer Fassung (Ihre Fassung wurde behalten): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>„%@“ importiert</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Diese Datei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Kopie exportieren</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Entwurf %@ löschen?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Sie können das unter „Aktivität“ rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Alle %ld rückgängig machen?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Jeder Datensatz, den diese Änderungen betrafen, wird wiederhergestellt, jeweils als Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Alle rückgängig machen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ hat diese Änderung am %@ vorgenommen. Rückgängig machen stellt jeden Datensatz wie zuvor wieder her, als eine neue Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Betroffene Datensätze: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Spätere Änderungen an denselben Datensätzen werden überschrieben.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>„%@“ rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Trotzdem rückgängig machen</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>%@ entfernen?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Rückgängig machen nimmt sie vollständig aus der Buchhaltung. Um eine Spur zu behalten, stornieren Sie sie stattdessen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Stattdessen stornieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Umsätze</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Summen- und Saldenliste</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dieses Quartal</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Quartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Seit Jahresbeginn</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Ende letzten Monats</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Ende letzten Quartals</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Ende letzten Jahres</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Ende dieses Jahres</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Bücher für den ganzen Zeitraum abgeschlossen</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Nichts ändert sich, bis der Zeitraum gültig ist; die Seite behält den letzten gültigen Zeitraum.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Eigenkapital</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Erträge</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Aufwendungen</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Weitere Konten</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>In dieser Buchhaltung</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Häufig</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Alle Währungen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Beliebige Farbe</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Hilfe zu diesem Bildschirm</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Braucht Sie: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nichts braucht Sie</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>KI-Bereich öffnen (Strg+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Oder geben Sie einen eigenen Wert in das Feld ein.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 gehört zu einem abgeschlossenen Bankabgleich. Öffnen Sie diesen Abgleich zuerst wieder.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Ein Agent hat %1 geändert, während Sie bearbeitet haben. Ihre Fassung wurde behalten; die Änderung des Agenten steht im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Soll (%1) und Haben (%2) müssen gleich sein.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Sichern fehlgeschlagen · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Die Bücher sind bis %1 abgeschlossen. Wählen Sie ein späteres Datum.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Es gibt keinen %1-Kurs für %2. Fügen Sie einen unter Einstellungen → Währungen hinzu und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>„%1“ rückgängig gemacht</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ kann sich verbinden. Bitten Sie es, es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ möchte sich mit Kelvo verbinden</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ möchte einen Arbeitsbereich anlegen</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ kann sich nicht verbinden</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Ein Programm auf diesem Computer möchte in Ihren Büchern arbeiten. Erlauben Sie es nur, wenn Sie es gerade eingerichtet haben.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Separate Bücher, gespeichert als .kelvo-Datei Ihrer Wahl.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>KI-Apps arbeiten mit dem Zugriff weiter, den Sie ihnen unter KI-Agenten gegeben haben.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Also move its %ld backups to the Trash</source>
        <translation>Auch die %ld Sicherungen in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Ein anderes Programm verwendet diesen Namen bereits. Erlauben Sie dieses nur, wenn Sie es gerade eingerichtet haben.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>KI fragen</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Agent fragen: „%@“</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Sprache der Bücher</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Beginn der Bücher</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Name des Unternehmens</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Kauf, Verkauf, Ertrag oder Gebühr</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Darf</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>In Einstellungen → KI-Agenten ändern</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Logo auswählen</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Bild auswählen…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Bücher abschließen</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>KI-Bereich schließen (Strg+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Bücher bis %@ abschließen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Die Bücher konnten nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Ihre Antwort konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Arbeitsbereich anlegen</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Arbeitsbereich anlegen…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>„%@“ für %@ angelegt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Doppelte Buchführung, die auf diesem Computer bleibt.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Zum Ändern der Größe ziehen · Doppelklick zum Zurücksetzen</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Geschäftsjahr beginnt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Freiberuflich</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>%@ ausblenden</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Er kommt in Ihre Liste der Arbeitsbereiche. Der Agent kann dann darin mit den Rechten arbeiten, die Sie unter Einstellungen → KI-Agenten festlegen.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Kelvo-Bücher</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo ist gesperrt</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Art des Unternehmens</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Anmeldepasswort</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>In den Papierkorb…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>„%@“ in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Namen der Startkonten und Steuerschlüssel und die Standardsprache für Rechnungen. Die App behält ihre eigene Sprache, und Sie können alles später umbenennen.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigieren</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Neu in der Buchhaltung?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Neuer Arbeitsbereich</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Nicht auf dem Datenträger gespeichert</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Nicht gespeichert · Beispiel</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Nicht signiert</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Bis Sie wieder in den Einstellungen öffnen, kann an oder vor diesem Tag nichts hinzugefügt oder geändert werden. Abgestimmte und bezahlte Monate eignen sich gut zum Abschließen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Arbeitsbereich öffnen</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>%@ wird geöffnet…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Satz (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>„Doppelte Buchführung in fünf Minuten“ lesen</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Transaktion für %@ erfassen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Berichtswährung</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Berichte, Budgets und Ziele verwenden die Berichtswährung; Konten können weiterhin andere führen. Eröffnungssalden tragen das Datum des Beginns der Bücher. Adresse und Steuernummer tragen Sie in der Einrichtungsliste ein.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Umsatzsteuer</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Beispielbücher</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Gespeichert · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Suche und Befehle (Strg+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Suchen, Befehl ausführen oder KI fragen…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienstleistungen</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Einstellungen → Datenschutz &amp; Sicherheit</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>%@ einblenden</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Signiert von</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Klein anfangen</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Eigene Bücher anlegen</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Startkontenplan</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>Beginnt mit %ld Konten und ohne Steuerschlüssel. Sie können alles später im Kontenplan ändern.</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>Beginnt mit %ld Konten und den Steuerschlüsseln %@. Sie können alles später ändern.</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Arbeitsbereich wechseln</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Steuer auf Verkäufe</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Das Passwort ist falsch. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Dieser Eintrag ist nicht mehr in den Büchern, daher wurde sein Editor geschlossen.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>Der KI-Chat ist in dieser Version noch nicht verfügbar, daher wurde die Frage nicht gesendet.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>Der KI-Chat ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>Die Datei kommt in den Papierkorb. Bis Sie ihn leeren, können Sie sie im Dateimanager zurücklegen. Agenten können niemals Arbeitsbereiche löschen.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Dieser Editor ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Diese Ansicht ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Diese Version kann Ihr Passwort noch nicht prüfen und daher nicht entsperren.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Zum Bestätigen %@ eingeben</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Geben Sie das Passwort ein, mit dem Sie sich an diesem Computer anmelden.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>MwSt. · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Willkommen bei Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>Was Einstellungen → KI-Agenten erlaubt, in jedem Arbeitsbereich Ihrer Liste</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>Was Einstellungen → KI-Agenten erlaubt, im in Kelvo geöffneten Arbeitsbereich</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Arbeitsbereiche</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Ihre Bücher liegen nur auf diesem Computer</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Sie werden für jedes Programm einmal gefragt. Verwendet ein anderes Programm denselben Namen, fragt Kelvo erneut.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>z. B. Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>„%@“ ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Geldkonto</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Wiederkehrender Posten</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Steuerschlüssel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Zahlung erfassen</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Erstattung erfassen</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Steuerzahlung erfassen</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Steuererstattung erfassen</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Als eingereicht markieren</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Szenarioänderung</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Einrichtungsvorschlag</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Kundenauszug</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Kurse aktualisieren</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Transaktionen importieren</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Buchung stornieren</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>KI-Anbieter</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Ausstehende Änderungen</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Unternehmenswert</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Anlageeinstellungen</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agentur, Studio, Beratung</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Laden, Onlinehandel, Großhandel</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Eine Person, Kundenaufträge</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Nur, was Kelvo zum Arbeiten braucht; den Rest fügen Sie nach und nach hinzu</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Keine Steuer</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>z. B. 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>z. B. 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Konten &amp; Kontakte</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Rechnungen &amp; Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Neue Buchung</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Neue Eingangsrechnung</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Neuer wiederkehrender Posten</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Fällige Entwürfe anlegen</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Kontoauszug importieren…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Neue Position</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Transaktion erfassen</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Transaktionen eines Brokers importieren…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Kopie exportieren…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Meine Bücher anlegen</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Benennen Sie Ihr Unternehmen, wählen Sie Kontenplan und Währung. Etwa zwei Minuten.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Beispiel erkunden</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, ein Designstudio mit zwei Jahren Buchhaltung. Nichts, was Sie dort tun, berührt Ihre eigenen Bücher.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>Eine .kelvo-Datei aus einer Sicherung, von Ihrer Steuerberatung oder von einem anderen Computer.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Neuer Arbeitsbereich…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Beispielbücher öffnen</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Unternehmensprofil…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Keine Ergebnisse für „%@“</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>VORSCHLÄGE</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Gruppe suchen oder anlegen</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Gruppe „%@“ anlegen</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Für diesen Typ gibt es noch keine Gruppen. Geben Sie einen Namen ein, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Nur Gruppen für den Typ dieses Kontos werden angezeigt.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Ihr Passwort konnte nicht geprüft werden: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Rate %ld von %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ hält %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ in %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ ist keiner Eingangsrechnung zugeordnet</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ ist keiner Rechnung zugeordnet</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>Auszug vom %@ zeigte %@ · abgestimmt</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, daher bleibt sie.</translation>
    </message>
    <message>
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>%ld Konten enthalten „%@“ in Name, Nummer oder Gruppe.</translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld archivierte ausgeblendet</translation>
    </message>
    <message>
        <source>%ld characters</source>
        <translation>%ld Zeichen</translation>
    </message>
    <message>
        <source>%ld entries</source>
        <translation>%ld Buchungen</translation>
    </message>
    <message>
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>%ld Buchungen verwenden es, daher bleibt die Art %@.</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>%ld Buchungen verwenden dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Um es nicht mehr zu verwenden, archivieren Sie es über das …-Menü des Bereichs: Sein Verlauf bleibt in Ihren Berichten.</translation>
    </message>
    <message>
        <source>%ld groups</source>
        <translation>%ld Gruppen</translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld von %ld angezeigt</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld archiviert</translation>
    </message>
    <message>
        <source>1 account matches “%@” in its name, code or group.</source>
        <translation>1 Konto enthält „%@“ in Name, Nummer oder Gruppe.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Buchung</translation>
    </message>
    <message>
        <source>1 entry uses it, so the kind stays %@.</source>
        <translation>1 Buchung verwendet es, daher bleibt die Art %@.</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>1 Buchung verwendet dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Um es nicht mehr zu verwenden, archivieren Sie es über das …-Menü des Bereichs: Sein Verlauf bleibt in Ihren Berichten.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Ein Bank-, Bar- oder Kartenkonto erscheint unter Banking und kann abgestimmt werden.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Konten in fünf Arten, gruppiert wie in den meisten Unternehmensberichten. Benennen Sie Konten nach Bedarf um, fügen Sie welche hinzu oder archivieren Sie sie; die Salden füllen sich, während Sie Umsätze, Rechnungen und Eingangsrechnungen erfassen.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Konto hier hinzufügen</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Fügen Sie ein weiteres Bankkonto hinzu, um es freizugeben.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>%@ archivieren?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>Archivierte Konten werden mitdurchsucht, wenn „Archivierte zeigen“ an ist.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>Archivierte Konten werden mitdurchsucht.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Archiviert · in Listen und Auswahlen ausgeblendet. Hier kann nichts Neues gebucht werden.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Archivieren …</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktiva</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Aktiva = Verbindlichkeiten + Eigenkapital + Erträge − Aufwände</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Aktiva sind nicht gleich Verbindlichkeiten + Eigenkapital + Erträge − Aufwände. Eine gebuchte Buchung ist nicht ausgeglichen.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgeglichen</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Bankkonto</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Bank-, Bar- und Kartenkonten sind Aktiva oder Verbindlichkeiten: Wählen Sie Aktiva oder Verbindlichkeit, um eines zu kennzeichnen.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>Eingangsrechnungen buchen Ihre Schulden bei Lieferanten auf dieses Konto.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Kassenkonto</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Wählen Sie zuerst im Kontoformular ein anderes Konto für diese Aufgabe.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Nummer kopieren</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Konto konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Gruppe konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Konto konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Haben</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>%@ löschen?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Stimmt nicht mit offenen Eingangsrechnungen überein</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Stimmt nicht mit offenen Rechnungen überein</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Vorjahre</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Eingenommen %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Eingenommen seit %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Ergebnis der Vorjahre · nicht gebucht</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Kursgewinne und -verluste</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Aufwand</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Gewinne und Verluste aus Wechselkursen werden hier gebucht.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Gruppenaktionen</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Unbenutzte ausblenden</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Erträge − Aufwände</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>Rechnungen buchen die Forderungen an Kunden auf dieses Konto.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Es erscheint in Ihrem Kontenplan, in Auswahlen und Berichten.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Es hat keine Buchungen, daher ändert sich sonst nichts. Sie können dies unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Es hat keine Buchungen.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Es verschwindet aus Listen und Auswahlen, und nichts Neues kann darauf gebucht werden. Sein Verlauf bleibt in den Büchern und jedem Bericht, und Wiederherstellen holt es zurück.</translation>
    </message>
    <message>
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>Seine %ld Konten bleiben und verlassen die Gruppe. In den Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>Seine %ld Buchungen und %@ zählen weiter in %@ und jedem Bericht.</translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Sein Konto bleibt und verlässt die Gruppe. In den Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Sein Saldo von %@ zählt weiter in den Summen.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Seine Buchung und %@ zählen weiter in %@ und jedem Bericht.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>Es ist Ihr einziges Bankkonto, daher brauchen Banking und Umsätze es.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Letzte Buchung</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Zuletzt abgestimmt</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Kontenplan kennenlernen</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Verbindlichkeit</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Gesperrt, solange es diese Aufgabe erfüllt.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Zusammenführen mit …</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>Die meisten Konten nutzen eine. Ein Mehrwährungskonto kann mehrere halten.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Benennen, um es hinzuzufügen</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Name, Nummer und Gruppe wurden durchsucht.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Nie abgestimmt</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Neues Konto in %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Nächste freie</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Noch keine Buchung verwendet dieses Konto, daher kann es gelöscht werden.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Noch keine Buchungen</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Dieses Konto wurde noch nicht verwendet und kann über das …-Menü gelöscht werden.</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Dieses Konto wurde noch nicht verwendet. Es erfüllt eine Aufgabe für die App und bleibt daher.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Keine festgelegt: Es bucht in %@, der Währung der Bücher.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Normaler Saldo</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Noch ist nichts gebucht, daher sind alle Konten unbenutzt.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Differenz %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Einziges Bankkonto</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Im Hauptbuch öffnen</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Wählen Sie eine aus oder geben Sie einen Namen ein, um sie anzulegen.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Gewinn früherer Geschäftsjahre. Erträge und Aufwände beginnen in jedem Geschäftsjahr neu, daher hält diese Zeile die Bücher ausgeglichen. Es wird nichts gebucht.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Gruppe entfernen …</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Gruppe „%@“ entfernen?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Gruppe umbenennen …</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Name, Nummer oder Gruppe suchen</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Suche in Namen, Nummern und Gruppennamen</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Archivierte zeigen</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Archivierte Konten zeigen</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Erscheint unter Banking und kann abgestimmt werden.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Ausgegeben %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Ausgegeben seit %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Verwendet von</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Von Eingangsrechnungen verwendet</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Von Rechnungen verwendet</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Sie können es umbenennen, aber nicht löschen, archivieren oder einer anderen Art zuordnen, solange es diese Aufgabe erfüllt.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Ihr Start-Kontenplan</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>z. B. Software-Abos</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>aus dem Gruppenmenü</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>Gruppenname passt</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>im Guthaben</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>zuletzt %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>keine Buchungen</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>nichts seit %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>eine Buchung</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>angezeigt, solange geöffnet</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Alle Konten hier sind unbenutzt. Schalten Sie „Unbenutzte ausblenden“ aus, um sie zu sehen.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ gibt es bereits in %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ entfällt, ihre Konten behalten Nummern, Namen und Verlauf. In den Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>%ld accounts in %@</source>
        <translation>%ld Konten in %@</translation>
    </message>
    <message>
        <source>1 account in %@</source>
        <translation>1 Konto in %@</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Gruppen konnten nicht zusammengeführt werden</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Gruppe konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>%@ zusammenführen mit …</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Zusammenführen mit %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>In den Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Nur Gruppen in %@ werden angezeigt.</translation>
    </message>
    <message>
        <source>Renames it on all %ld accounts.</source>
        <translation>Benennt sie auf allen %ld Konten um.</translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Benennt sie auf ihrem Konto um.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>In %@ gibt es keine andere Gruppe zum Zusammenführen. Benennen Sie sie um, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%ld pages</source>
        <translation>%ld Seiten</translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Ganze Rechnung</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Zahlungsaufforderung · Rate %ld von %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Nicht mehr in den Büchern</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Dieses Dokument wurde gelöscht oder rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Vorschau konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Versuche stattdessen „PDF exportieren“.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>PDF mit Passwort schützen</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Sie öffnet sich nur mit dem Passwort. Schicke das Passwort getrennt, per Nachricht oder Anruf.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Mindestens 6 Zeichen verwenden.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Verwende mindestens 6 Zeichen für das Passwort oder entferne das Häkchen bei „PDF mit Passwort schützen“.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Genau so sieht das PDF aus</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Seite einpassen oder in 100% zeigen</translation>
    </message>
    <message>
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>%ld Eingangsrechnungen sind noch offen (%@) auf %@.</translation>
    </message>
    <message>
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>%ld Rechnungen sind noch offen (%@) auf %@.</translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 Eingangsrechnung ist noch offen (%@) auf %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 Rechnung ist noch offen (%@) auf %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Bereits erhaltene Eingangsrechnungen werden weiter über %@ ausgeglichen: Ihre Zahlungen, Erstattungen und Gutschriften gleichen das Konto aus, auf das sie gebucht wurden.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Konto wählen</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Konto konnte nicht gewechselt werden</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>Ab jetzt bucht jede neue Eingangsrechnung Ihre Schuld auf %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>Ab jetzt bucht jede neue Rechnung die Forderung an den Kunden auf %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>Ab jetzt werden Kursgewinne und -verluste auf %@ gebucht.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Aufgabe übergeben an</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Bereits gestellte Rechnungen werden weiter über %@ ausgeglichen: Ihre Zahlungen, Erstattungen und Gutschriften gleichen das Konto aus, auf das sie gebucht wurden.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Noch kann kein anderes Konto diese Aufgabe übernehmen: Legen Sie zuerst eines derselben Art an.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Frühere Buchungen bleiben: %@ behält seine %@ und seinen Verlauf.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Wechseln …</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>Sie werden dort beglichen, daher halten beide Konten eine Weile Beträge; der Altersbericht und die Prüfung im Bereich zählen sie zusammen.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>%@ verwenden</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>%@ für Eingangsrechnungen verwenden</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>%@ für Eingangsrechnungen verwenden?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>%@ für Kursgewinne und -verluste verwenden?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>%@ für Rechnungen verwenden</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>%@ für Rechnungen verwenden?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Sie können hier jederzeit zurückwechseln.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo möchte %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Geben Sie Ihr Anmeldepasswort ein, um dies zu erlauben.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · kein Kurs</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivität</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>in %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ legt die Trennzeichen für alle Rechnungen fest, daher wird diese Rechnung auf %@ als %@ geschrieben, nicht %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Diese Rechnung ist auf %@ und in %@, daher werden Beträge als %@ geschrieben.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Deine Bücher bleiben in %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>So werden Beträge auf dieser Rechnung geschrieben</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ auf %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Angenommen von</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Kontoinhaber</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Kontonummer</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Fälliger Betrag</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Betrag in Worten</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Gezahlter Betrag</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>z. Hd. %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Offener Betrag</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Die Bankverbindung wird gedruckt, sobald die Rechnung ausgestellt ist.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Eingangsrechnung</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Rechnung von %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Am %@ vollständig berechnet, in Raten zahlbar</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Rechnung an</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Filiale, SWIFT oder IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Zu übertragen</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Vertragssumme</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Gutschrift gesamt</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Gutgeschrieben</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Datum, Name und Unterschrift</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Rab.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Entwurf · noch nicht ausgestellt, bitte nicht bezahlen.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Interne Kopie</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Interne Kopie der Lieferantenrechnung.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Rechnung %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Rechnungsbetrag</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgestellt</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Danach offen</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Noch zu zahlen</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Nächste Zahlung</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Für %@ ist kein Bankkonto eingerichtet. Bitte %@ um die Zahlungsdaten.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Noch nicht bezahlt</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Nichts mehr zu zahlen</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Nummer bei Ausstellung</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Am %@ vollständig bezahlt. Vielen Dank!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Bisher bezahlt</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Teilweise bezahlt</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Zahlbar an</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Zahlung per Überweisung</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Zahlungsaufforderung</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Zahlungen gehen zuerst an die älteste Rate.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Fragen? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>%@ von %@ erhalten · am %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Erstattung fällig</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Stempel und Unterschrift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Zwischensumme · inkl. Rabatte</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>USt-IdNr. %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>Reg.-Nr. %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Zahlungsbedingungen</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld Zahlungen</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld Zahlungen, vollständig berechnet</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Vielen Dank für Ihren Auftrag.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Diese Gutschrift</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Diese Gutschrift mindert Rechnung %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Diese Rechnung wurde storniert. Bitte nicht bezahlen.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Diese Zahlung schließt Rechnung %@ ab.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Diese Aufforderung</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>Gesamt (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>Jetzt fällig gesamt</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unbezahlt</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Lieferantengutschrift</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>Fortsetzung</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>interne Kopie</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>Rate %ld von %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Direkt auf dieses Konto gebuchte Buchungen gehören zu keiner Eingangsrechnung und erscheinen daher nie als zu zahlen.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Direkt auf dieses Konto gebuchte Buchungen gehören zu keiner Rechnung, daher wird niemand zur Zahlung aufgefordert. Verwenden Sie eine Rechnung oder buchen Sie sie anderswo.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>In den Büchern</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Stimmt mit offenen Eingangsrechnungen überein</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Stimmt mit offenen Rechnungen überein</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Keinem Beleg zugeordnet</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Offene Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Offene Rechnungen</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Gedruckt auf %@ und in %@ für %@. Die Ansichten der App bleiben bei %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Vor Beginn Ihrer Bücher</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Klicken, um das Hauptbuch zu öffnen</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo zum Monatsende</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Monatssumme</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>Bücher beginnen am %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ hat noch nicht begonnen. Buchungszeilen mit Datum darin erscheinen hier, sobald sie gebucht sind.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Bücher abgeschlossen bis %@ · Zeilen darüber können nicht geändert werden</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Schlusssaldo · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Geschäftsjahr %@ · Einstellungen › Geschäftsjahr &amp; Abschluss</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Neues Geschäftsjahr · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Neues Geschäftsjahr · %@ · der Saldo beginnt wieder bei 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Keine Zeilen in %@. Der Saldo hat sich nicht bewegt.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Anfangssaldo · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Gewinn des am %@ beendeten Geschäftsjahres · hinzugefügt am %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Seit Beginn des Geschäftsjahres · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Gewinn aller Geschäftsjahre vor %@, aus Erträgen und Aufwendungen ermittelt · im Anfangssaldo enthalten</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo in %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ kann weiterhin einzeln gebucht werden.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>Für %@ gibt es keinen Kurs zum %@, daher wird es nicht umgerechnet</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>Für %@ gibt es keine Kurse zum %@, daher werden sie nicht umgerechnet</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ nicht enthalten · kein Kurs zum %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ nicht umgerechnet</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>nur %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Neubewertung %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ wartet auf einen Kurs.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ ist %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · neu bewertet</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · aus %@ gespeichert</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld bereits in Ihren Büchern</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld Währungen · in %@ zu Kursen vom %@</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>%ld Buchungen verwenden dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Archivieren Sie es stattdessen: Seine Historie bleibt in Ihren Berichten.</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld in einem abgeschlossenen Zeitraum</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld für später · ohne Kategorie oder nicht angehakt</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld brauchen eine Kategorie</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld bereit</translation>
    </message>
    <message>
        <source>%ld rows</source>
        <translation>%ld Zeilen</translation>
    </message>
    <message>
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>%ld Zeilen haben kein lesbares Datum oder keinen lesbaren Betrag und werden übersprungen: %@</translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld übersprungen · bereits in Ihren Büchern</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld übersprungen · in einem abgeschlossenen Zeitraum</translation>
    </message>
    <message>
        <source>%ld transactions added to %@</source>
        <translation>%ld Transaktionen zu %@ hinzugefügt</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 Buchung verwendet dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Archivieren Sie es stattdessen: Seine Historie bleibt in Ihren Berichten.</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>1 row has no readable date or amount and will be skipped: %@</source>
        <translation>1 Zeile hat kein lesbares Datum oder keinen lesbaren Betrag und wird übersprungen: %@</translation>
    </message>
    <message>
        <source>1 transaction added to %@</source>
        <translation>1 Transaktion zu %@ hinzugefügt</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Eine CSV- oder Excel-Datei von der Website Ihrer Bank.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Eine Karte mit Guthaben bleibt unter Karten: Dieser Betrag wird nicht zum Bargeld addiert.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Ein Mehrwährungskonto (Wise, Revolut) kann mehrere führen.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Alle %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Bereits in Ihren Büchern · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Immer %@ verwenden für Beschreibungen mit</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Beträge</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Ein Import ist eine einzige Änderung. Machen Sie ihn im Ergebnis oder unter Aktivität rückgängig.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (nur zur Prüfung)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Saldoprüfung: Die Datei endet mit %@ am %@, und %@ zeigt an diesem Tag denselben Betrag. Sie stimmen überein.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Saldoprüfung: Die Datei endet mit %@ am %@, aber %@ zeigt an diesem Tag %@. Stimmen Sie ab, um die Differenz zu finden.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Bank und Kasse</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bank und Kasse sind Vermögenswerte unter Kasse und Bank. Eine Karte ist eine Verbindlichkeit unter Kreditkarten und wird als geschuldet angezeigt.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Bankimport</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Unter Bank stehen die Konten, auf denen Ihr Geld liegt, mit ihren Salden in jeder Währung. Fügen Sie eines hinzu und importieren Sie dann seine Kontoauszüge, um die Umsätze zu übernehmen.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Neubewertung %@ buchen</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Neubewertung buchen</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%1$@ am %3$@ auf %2$@ gebucht.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Neubewertung %@ gebucht · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Gebucht · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Übernehmen Sie Transaktionen aus einer Kontoauszugsdatei. Regeln wählen die Kategorie; Kelvo lernt außerdem aus Ihren früheren Entscheidungen.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Nach Währung</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>SPALTE IN DER DATEI</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>KONTAKT</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Karten stehen getrennt vom Bargeld: Was Sie schulden, wird als geschuldet angezeigt, nie mit Minuszeichen, und nicht vom Bargeld abgezogen.</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Von Ihnen geändert</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Der Reihe nach geprüft. Es gilt die erste Regel, deren Text in der Beschreibung vorkommt.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Bankkonto wählen</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Kategorie wählen…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Wählen Sie einen Kontoauszug (CSV oder Excel) von der Website Ihrer Bank</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Wählen Sie die Spalten für Datum, Beschreibung und Betrag</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Spalte %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Die Neubewertung konnte nicht gebucht werden</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Der Kontoauszug konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Sichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Regel %ld löschen?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Laden Sie ihn von der Website Ihrer Bank herunter. Kelvo merkt sich die Spalten für jedes Konto.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>CSV- oder Excel-Kontoauszug hier ablegen</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Kursgewinn/-verlust</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>ERSTE ZEILEN</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>FX · %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>Erste Zeile ist eine Kopfzeile</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Fremdwährungsumsätze</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Datum, Beschreibung und Betrag in %ld von %ld Zeilen gefunden</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Aus Ihrer Regel</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>In Auswahllisten und unter Bank ausgeblendet; in Berichten erhalten.</translation>
    </message>
    <message>
        <source>Import %ld transactions</source>
        <translation>%ld Transaktionen importieren</translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>1 Transaktion importieren</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>%ld von %ld werden importiert</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>Importe verwenden es nicht mehr. Frühere Buchungen ändern sich nicht.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Eingang %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>In einem abgeschlossenen Zeitraum</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>In einem abgeschlossenen Zeitraum · Bücher abgeschlossen bis %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Guthaben auf der Karte</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Guthaben: Sie haben mehr gezahlt als ausgegeben</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Ein- oder Ausgang aus dem Betrag</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo hat darin keine Zeilen gefunden. Prüfen Sie, ob es der Kontoauszug als CSV oder Excel ist.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo liest CSV- und Excel-Dateien. Laden Sie den Kontoauszug in einem dieser Formate von Ihrer Bank herunter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo merkt sich diese Auswahl für %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Letzter Import %@</translation>
    </message>
    <message>
        <source>Like %ld past entries</source>
        <translation>Wie %ld frühere Buchungen</translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Wie 1 frühere Buchung</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Als Bank kennzeichnen</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Minus bedeutet Geldeingang</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Minus bedeutet Geldausgang</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Geldeingang</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Ein- und Ausgänge stehen in getrennten Spalten</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Geldausgang</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Nettogewinn %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Nettoverlust %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Nie verwendet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Neues Bankkonto</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Kein %@-Kurs</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Noch keine Bank-, Kassen- oder Kartenkonten</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Mit dieser Auswahl konnte kein Datum in der Datei gelesen werden. Prüfen Sie, welche Spalte das Datum enthält und wie es geschrieben ist.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Kein Kurs</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Kein Kurs zum %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Noch keine Regeln. Haken Sie beim Prüfen eines Imports „Immer verwenden“ an oder fügen Sie hier eine hinzu.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Noch kein Kontoauszug importiert</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Keine der %ld Datumsangaben passt zu dieser Reihenfolge.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nichts zu zahlen</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Nichts zu prüfen, solange keine Datumsangaben gelesen werden können.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Oder kennzeichnen Sie ein vorhandenes Konto · Vermögenskonten unter Kasse und Bank</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Ausgang %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Auf der Karte geschuldet</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Mehr an die Karte gezahlt als ausgegeben</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Die Datei wird gelesen…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>%@ abstimmen</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Abgestimmt bis %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Zahlung an diese Karte erfassen →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Eine Währung, die es noch führt, kann nicht entfernt werden (%@).</translation>
    </message>
    <message>
        <source>Review %ld rows</source>
        <translation>%ld Zeilen prüfen</translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>1 Zeile prüfen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Regel sichern</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>%@-Kurs festlegen…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Kurse festlegen…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Kurs festlegen…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Alle %ld anzeigen</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Die letzten %ld anzeigen</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Diese Spalte überspringen</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Ausgegeben seit der letzten Zahlung</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Kontoauszug importiert</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Kontoauszüge</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>Die aus Ihrem %@-Import gespeicherte Auswahl</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Die gespeicherte Auswahl</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Diese Auswahl</translation>
    </message>
    <message>
        <source>These choices read 0 of %ld rows</source>
        <translation>Diese Auswahl liest 0 von %ld Zeilen</translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Sie können erneut importiert werden; bereits hinzugefügte Zeilen werden erkannt.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>Diese Datei enthält mehr, als Kelvo auf einmal lesen kann</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>Diese Datei ist zu groß</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>Diese Datei scheint leer zu sein</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>Diese Datei schreibt Datumsangaben als %@ (%@). %@ erwartet %@, daher konnte kein Datum gelesen werden.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Das ist keine Excel-Arbeitsmappe, die Kelvo lesen kann. Sichern Sie sie als .xlsx oder CSV und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Um seine Historie zu übernehmen, importieren Sie nach dem Hinzufügen einen Kontoauszug.</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Bargeld gesamt</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Geben Sie den zu suchenden Text ein und wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>VERWENDEN ALS</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>VERWENDET</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Import rückgängig machen</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Nicht realisierte Kursdifferenz · %@</translation>
    </message>
    <message>
        <source>Use %@ · reads %ld rows</source>
        <translation>%@ verwenden · liest %ld Zeilen</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Schon mit diesem Kontakt verwendet</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Buchung ansehen</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Hauptbuch ansehen</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>WENN DIE BESCHREIBUNG ENTHÄLT</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>Was Sie an den Kartenherausgeber zahlen werden</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Ohne %@-Kurs für %@ ist %@ nicht im Bargeld enthalten und kann nicht neu bewertet werden.</translation>
    </message>
    <message>
        <source>Your saved choices for %@ read 0 of %ld rows</source>
        <translation>Ihre gespeicherte Auswahl für %@ liest 0 von %ld Zeilen</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>zu %@</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>zu Kursen vom %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>gebucht</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>z. B. AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>z. B. Mercury Geschäftskonto</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>letzte Buchung %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>letzter Import %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>noch keine Buchung</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>noch kein Import</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>kein Kurs</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nicht umgerechnet</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>jetzt %@ wert zu %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>in den Büchern mit %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>als Regel gesichert</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>„%@“: Importe verwenden es nicht mehr. Frühere Buchungen ändern sich nicht.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Marke konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Sprache konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Sprache des Kunden · %@</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ zu %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ hat noch nicht begonnen</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ enthält nur %ld stornierte Buchungen. Sie zählen in keinem Saldo und bleiben durchgestrichen unter Umsätze sichtbar (Stornierte zeigen).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ enthält nur eine stornierte Buchung. Sie zählt in keinem Saldo und bleibt durchgestrichen unter Umsätze sichtbar (Stornierte zeigen).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ enthält nur stornierte Buchungen. Sie bleiben durchgestrichen sichtbar und zählen in keiner Summe und keinem Saldo.</translation>
    </message>
    <message>
        <source>%ld entries match “%@”.</source>
        <translation>%ld Buchungen passen zu „%@“.</translation>
    </message>
    <message>
        <source>%ld lines</source>
        <translation>%ld Zeilen</translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld von %ld Konten passen · %ld ausgeblendet</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld von %ld Buchungen</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld von %ld Zeilen passen zu „%@“</translation>
    </message>
    <message>
        <source>%ld voided</source>
        <translation>%ld storniert</translation>
    </message>
    <message>
        <source>%ld voided entries</source>
        <translation>%ld stornierte Buchungen</translation>
    </message>
    <message>
        <source>1 entry matches “%@”.</source>
        <translation>1 Buchung passt zu „%@“.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>1 voided</source>
        <translation>1 storniert</translation>
    </message>
    <message>
        <source>1 voided entry</source>
        <translation>1 stornierte Buchung</translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Eine Suche durchsucht alle Daten</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Hinzugefügt von</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Konten über Soll und Haben anpassen, ohne Geldfluss</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Alle Konten</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Aktivkonto · Normalsaldo im Soll</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Salden zählen jede Zeile des Kontos, ob passend oder nicht.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Bankeinzahlung</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Bankabhebung</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Zwischen zwei Ihrer Konten</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Bücher abgeschlossen bis %@. Diese Zeilen lassen sich nicht ändern. Zum Korrigieren öffnen Sie den Zeitraum unter Einstellungen › Geschäftsjahr &amp; Abschluss wieder oder buchen eine Korrektur in einem offenen Monat.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Geändert von</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Abgeschlossen bis %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Schluss · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Haben</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Haben · passend</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Soll = Haben</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Soll · passend</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Differenz %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>S %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Entworfen von %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Das Ergebnis der Vorjahre ist nicht gebucht: Kelvo ermittelt es aus Erträgen und Aufwendungen, wie Summen- und Saldenliste und Bilanz, und rechnet es hier diesem Konto zu. In Ihren Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Von Hand erfasst</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Buchungen an oder vor diesem Datum lassen sich nicht ändern. In den Einstellungen wieder öffnen.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Eigenkapitalkonto · Normalsaldo im Haben</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Aufwandskonto · Normalsaldo im Soll</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Aufwandskonten beginnen am ersten Tag jedes Geschäftsjahres wieder bei null (%@). Die %@ der Vorjahre gehören zum Eigenkapital in der Bilanz, nicht zu diesem Saldo.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Importiert · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Enthält %@ zu %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Ertragskonto · Normalsaldo im Haben</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Ertragskonten beginnen am ersten Tag jedes Geschäftsjahres wieder bei null (%@). Die %@ der Vorjahre gehören zum Eigenkapital in der Bilanz, nicht zu diesem Saldo.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Journalbuchung</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Journalbuchung · bewegt Beträge zwischen Konten, kein Geldfluss</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Buchungszeilen</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Journale</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Passivkonto · Normalsaldo im Haben</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>Zeilen aus diesem Zeitraum erscheinen hier, sobald sie gebucht sind.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Erstellt von %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Entspricht Gewinn und Verlust für %@</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Nettoveränderung</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Buchungen</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Noch keine Umsätze</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Nicht ausgeglichen</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Nichts passt</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Zwischen %@ und %@ wurde nichts gebucht.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Im Hauptbuch öffnen · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>In Umsätzen öffnen</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Aus dem Hauptbuch geöffnet · %@, %@. Zurück führt dorthin.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Anfang · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Abgestimmt</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Erfassen Sie Geldein- und -ausgänge oder eine Journalbuchung mit „Neuer Umsatz“ (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Wiederkehrend · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Verkauf, Zahlungseingang oder Einzahlung</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Buchungstext, Nummer oder Kontakt suchen</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Buchungstext, Nummer, Kontakt, Konto oder Betrag suchen</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Suche in allen Daten</translation>
    </message>
    <message>
        <source>Show %ld more lines</source>
        <translation>%ld weitere Zeilen zeigen</translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>1 weitere Zeile zeigen</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Weniger Zeilen zeigen</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Stornierte zeigen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Ausgabe, Rechnungszahlung oder Abhebung</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Aufgeteilt · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>Die Suche hat alle Daten durchsucht.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>Die Suche hat alle Daten durchsucht: Buchungstext, Nummer, Kontakt, Gegenkonto und Betrag.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Summe Haben</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Summe Soll</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Versuchen Sie einen anderen Zeitraum, ein anderes Konto oder eine andere Suche.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Diese Änderung von %@ rückgängig machen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Stornierte Buchungen bleiben durchgestrichen in den Büchern und zählen nicht.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Ja · Auszug %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>alle Zeilen</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>führt %@, angezeigt in %@ zum Kurs jeder Buchung</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>von %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>beginnt jedes Geschäftsjahr bei null</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Agent fragen</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Kopie exportieren…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Hilfe zu diesem Bildschirm</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Importieren und zusammenführen…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Kontoauszug importieren…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Kelvo-Hilfe</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Neue Buchung…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Neuer Arbeitsbereich…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Neue Beispielbücher öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Wiederholen: %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Suche und Befehle…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Arbeitsbereich wechseln…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Widerrufen: %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>Das Geschäftsjahr der Bücher soll im Monat %ld beginnen, den es nicht gibt; die Datumsvorschläge zählen das Jahr daher ab %@.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ Guthaben</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ in Bearbeitung · %ld von %ld abgehakt · Differenz %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ ist abgestimmt · %ld abgehakt · Schlusssaldo %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ ist abgestimmt · keine Umsätze · Schlusssaldo %@</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ offen</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries against the statement</source>
        <translation>%@ hat %ld Buchungen gegen den Kontoauszug abgehakt</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries that match %@</source>
        <translation>%@ hat %ld Buchungen abgehakt, die zu %@ passen</translation>
    </message>
    <message>
        <source>%ld entries in the books</source>
        <translation>%ld Buchungen in den Büchern</translation>
    </message>
    <message>
        <source>%ld left</source>
        <translation>noch %ld</translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld von %ld Buchungen stehen auf diesem Kontoauszug.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld von %ld abgehakt</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry</source>
        <translation>%ld Kontoauszugszeilen haben keine Buchung</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>%ld Kontoauszugszeilen haben keine Buchung (%@). Sie stehen in der Übersicht, bereit zum Hinzufügen.</translation>
    </message>
    <message>
        <source>%ld statements</source>
        <translation>%ld Kontoauszüge</translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld abgehakt</translation>
    </message>
    <message>
        <source>1 entry in the books</source>
        <translation>1 Buchung in den Büchern</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>noch 1</translation>
    </message>
    <message>
        <source>1 statement</source>
        <translation>1 Kontoauszug</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 Kontoauszugszeile (%@ · %@ · %@) sieht aus wie %@ vom %@. Die Übersicht bietet an, sie abzuhaken.</translation>
    </message>
    <message>
        <source>1 statement line has no entry</source>
        <translation>1 Kontoauszugszeile hat keine Buchung</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 Kontoauszugszeile hat keine Buchung. Sie steht in der Übersicht, bereit zum Hinzufügen.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 Kontoauszugszeile sieht aus wie %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Eine Differenz von null, ohne dass etwas abgehakt ist, kann heißen, dass das Abhaken noch nicht begonnen hat. Haken Sie ab, was auf dem Kontoauszug steht, oder bestätigen Sie, dass er leer ist.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Konten, die abgestimmt werden könnten</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Fügen Sie sie hinzu, dann kommt sie mit Datum %@ abgehakt zurück.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Fehlende Transaktion hinzufügen…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Fehlendes hinzufügen…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Diese Zeile hinzufügen…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Von Ihnen hinzugefügt</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Offener Betrag</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Wie auf dem Kontoauszug angegeben; ein Minuszeichen, wenn er überzogen ist.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Noch nicht abschließbar</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Belastungen</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Belastungen abgehakt · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Bücher bis %@ abschließen…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Schlusssaldo auf dem Kontoauszug</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Übernehmen Sie zwei Angaben vom Kontoauszug für %@ und haken Sie dann jede Buchung darauf ab.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Verwerfen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Wiedereröffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Aktualisieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Umfasst %@ – %@</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Diesen Abgleich verwerfen?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Verwerfen…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Alles ist abgehakt</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Alles stimmt mit dem Kontoauszug überein.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Abgleich abschließen</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Abschließen ist möglich, wenn die Differenz %@ beträgt. Noch %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Abgeschlossen am %@. Diese Haken sind gesperrt; um einen zu ändern, öffnen Sie %@ unten wieder.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Erster Kontoauszug · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>Aus %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>Aus früheren Kontoauszügen</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Verlauf · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Wenn beide auf Ihrem Kontoauszug stehen, haken Sie sie ab.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Wenn sie auf Ihrem Kontoauszug steht, haken Sie sie ab.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Wenn der Kontoauszug Zinsen, eine Gebühr oder eine nicht erfasste Belastung zeigt, fügen Sie sie hinzu. Prüfen Sie auch den Saldo des Kontoauszugs auf Tippfehler.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>In Bearbeitung · %ld von %ld abgehakt</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Die Haken werden entfernt. Ihre Buchungen ändern sich nicht.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Die Haken lassen sich wieder ändern. Schließen Sie sie erneut ab, wenn sie stimmen.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Passt zur Differenz</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Eingänge abgehakt · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Ausgänge abgehakt · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>Mein Kontoauszug zeigt für diesen Zeitraum keine Umsätze und endet bei %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Noch keine Konten zum Abstimmen</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Nicht abgehakt</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Hier ist nichts</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Nichts in der Liste ergibt %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Nichts ist abgehakt, daher beweist eine Differenz von null noch nichts.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Nichts auf diesem Kontoauszug geht in diese Richtung.</translation>
    </message>
    <message>
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>Nichts abgehakt: %ld Buchungen liegen im Zeitraum, aber keine ist als auf dem Kontoauszug markiert.</translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Auf diesem Kontoauszug ist nichts abzuhaken</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Eine Belastung passt zur Differenz</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Eine Buchung passt zur Differenz</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Bank öffnen</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Oder senden Sie den Kontoauszug an Ihre KI-App: Sie hakt ihn zur Prüfung für Sie ab.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Offen zu Beginn</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Offen zu Beginn · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Offen laut Kontoauszug</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Zahlungen abgehakt · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Vorbereitet von %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Vorbereitet von %@ aus %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Vorbereitet von %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Bereit. Abschließen sperrt diese %ld Haken.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Bereit. Abschließen sperrt diesen Haken.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Bereit. Abschließen erfasst einen leeren Kontoauszug; nichts ist abgehakt.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Abgleich %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Abgestimmt bis %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Abgestimmt bis %@ · %@ ist fällig</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>Beim Abgleich wird ein Bank-, Kassen- oder Kartenkonto mit seinem Kontoauszug verglichen. Kennzeichnen Sie ein Konto als solches oder fügen Sie ein neues hinzu.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Wiedereröffnen</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Diesen Abgleich wiedereröffnen?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Gleicher Betrag, anderes Datum. Wenn es dieselbe ist, haken Sie sie ab.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Für später sichern</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>In Ihren Büchern gesichert; machen Sie dort weiter, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>Die Suche berücksichtigt Buchungstext, Nummer und Betrag.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Übersicht anzeigen</translation>
    </message>
    <message>
        <source>Split · %ld accounts</source>
        <translation>Aufgeteilt · %ld Konten</translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Abhaken beginnen</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Beginn · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Beginn · Eröffnungssaldo</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Beginnt bei %@, dem Saldo am %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Beginnt bei %@, dem Schlusssaldo Ihres Kontoauszugs vom %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Beginnt bei %@.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Kontoauszug %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Kontoauszug %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo laut Kontoauszug</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Kontoauszug endet</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Kontoauszug · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Die Bücher sind noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>Die Differenz ist null. Prüfen Sie die Haken und schließen Sie dann ab: Abschließen ist Ihre Sache.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>Kontoauszug und Bücher zeigen beide keine Umsätze.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>Der Kontoauszug liegt %@ über dem, was Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>Der Kontoauszug liegt %@ unter dem, was Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>Der Kontoauszug zeigt %@ weniger offen, als Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>Der Kontoauszug zeigt %@ mehr offen, als Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Es gibt keine Buchungen auf %@ am oder vor dem %@. Wenn der Kontoauszug Zinsen oder eine Gebühr zeigt, fügen Sie sie hinzu.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Dieser Kontoauszug</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>%@ abhaken</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Alle abhaken</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Beide abhaken</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Haken Sie ab oder fügen Sie hinzu, was noch fehlt; Abschließen ist Ihre Sache.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Abgehakt</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Abgehakter Saldo</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Abgehakt, offen</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Übertrag von %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Übertrag auf %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Zwei Buchungen ergeben zusammen die Differenz</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Geben Sie den Schlusssaldo ein, um zu beginnen</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Diesen Abgleich rückgängig machen, um ihre Haken zu korrigieren</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Alle Haken entfernen</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>Was die Karte als offen ausweist. Wenn sie ein Guthaben zeigt, geben Sie ein Minuszeichen ein.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Was die Karte als offen ausweist; ein Minuszeichen, wenn Sie im Guthaben sind.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Ohne etwas zum Abhaken braucht das Abschließen Ihre Bestätigung, dass auch der Kontoauszug leer ist.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>%@ wert zum heutigen Kurs (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Sie haben bestätigt, dass der Kontoauszug keine Umsätze zeigt; die Buchungen im Zeitraum bleiben nicht abgehakt.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>Schlusssaldo</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>endet %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>abgeschlossen am %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>keine Umsätze</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>vorbereitet von %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Buchungstext, Nummer oder Betrag suchen</translation>
    </message>
</context>
</TS>
