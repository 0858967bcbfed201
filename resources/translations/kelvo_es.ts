<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada responde en %@. Comprueba la dirección.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada responde en %@. Inicia primero Ollama o LM Studio.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 está casado con una conciliación bancaria terminada. Reabra primero esa conciliación.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Una línea puede tener un débito o un crédito, no ambos.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Los importes no pueden ser negativos. Use la otra columna.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agente cambió %1 mientras usted editaba. Se conservó su versión; el cambio del agente está en el registro de actividad.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Un asiento necesita al menos dos líneas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Otro programa sigue cambiando el archivo de los libros. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Cambiado en dos sitios</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Elija una cuenta bancaria o de tarjeta a la que importar.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>No se pudo deshacer</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Los débitos (%1) y los créditos (%2) deben ser iguales.</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Cada línea necesita un importe al débito o al crédito.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Los tipos de cambio deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Elija una cuenta para cada línea.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Error al guardar · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Los libros están cerrados hasta el %1. Elija una fecha posterior.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>No hay tipo %1 para %2. Añada uno en Ajustes → Monedas y vuelva a importar.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>Se deshizo «%1»</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periodo anterior</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periodo siguiente</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rango personalizado…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Hasta es anterior a Desde. Elija una fecha igual o posterior al %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>La copia de seguridad falló</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ facturado en su fecha</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld plazos del plan de pagos facturados en su fecha</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>No se pudo abrir “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ está disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>¿Salir sin guardar?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Ver novedades</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>El archivo no se ha tocado. Se muestran los libros de ejemplo, que no se guardarán.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>activar el bloqueo de Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>desbloquear tus libros</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>No se pudieron facturar los plazos del plan de pagos</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo el periodo</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Los trimestres y los años siguen su ejercicio fiscal (empieza en %@) · Ajustes › Ejercicio fiscal y cierre</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Al %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fin de mes anterior</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fin de mes siguiente</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Elegir un fin de mes</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>En una fecha…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Elegir un mes</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
</TS>
