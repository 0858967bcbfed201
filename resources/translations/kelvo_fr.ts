<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Comme sur cet ordinateur</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Rien ne répond à %@. Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Rien ne répond à %@. Démarrez d’abord Ollama ou LM Studio.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 est rapproché dans un rapprochement bancaire terminé. Rouvrez d’abord ce rapprochement.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Une ligne peut avoir un débit ou un crédit, pas les deux.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Les montants ne peuvent pas être négatifs. Utilisez plutôt l’autre colonne.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agent a modifié %1 pendant votre saisie. Votre version a été conservée ; la modification de l’agent figure dans le journal d’activité.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Une écriture doit comporter au moins deux lignes.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Un autre programme modifie sans cesse le fichier comptable. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modifié à deux endroits</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Choisissez un compte bancaire ou de carte où importer.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Impossible d’annuler</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Les débits (%1) et les crédits (%2) doivent être égaux.</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Chaque ligne doit avoir un montant au débit ou au crédit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Les taux de change doivent être supérieurs à zéro.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Choisissez un compte pour chaque ligne.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Échec de l’enregistrement · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Les comptes sont clôturés jusqu’au %1. Choisissez une date ultérieure.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Il n’y a pas de taux %1 pour %2. Ajoutez-en un dans Réglages → Devises, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>« %1 » annulé</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Période personnalisée…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>depuis le %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>La date de fin précède la date de début. Choisissez une date à partir du %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ facturé à sa date</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld échéances du plan de paiement facturées à leur date</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Impossible d’ouvrir « %@ »</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur de mises à jour. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ est disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Quitter sans enregistrer ?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Voir les nouveautés</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Le fichier n’a pas été modifié. Affichage des comptes d’exemple, qui ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>activer le verrouillage de Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>déverrouiller vos comptes</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Impossible de facturer les échéances du plan de paiement</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Les trimestres et les années suivent votre exercice (début en %@) · Réglages › Exercice &amp; clôture</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Au %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fin de mois précédente</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fin de mois suivante</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>À une date</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Choisir une fin de mois</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>À une date…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Choisir un mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
</TS>
