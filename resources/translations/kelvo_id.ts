<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Sama seperti komputer ini</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Tidak ada yang menjawab di %@. Periksa alamatnya.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Tidak ada yang menjawab di %@. Jalankan Ollama atau LM Studio terlebih dahulu.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 dicocokkan dengan rekonsiliasi bank yang sudah selesai. Buka kembali rekonsiliasi itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Satu baris dapat berisi debit atau kredit, tidak keduanya.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Jumlah tidak boleh negatif. Gunakan kolom yang lain.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Sebuah agen mengubah %1 saat Anda sedang menyunting. Versi Anda dipertahankan; perubahan agen ada di log aktivitas.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Sebuah entri memerlukan setidaknya dua baris.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Program lain terus mengubah berkas pembukuan. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Diubah di dua tempat</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Pilih rekening bank atau kartu tujuan impor.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Tidak dapat membatalkan</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Debit (%1) dan kredit (%2) harus sama.</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Setiap baris memerlukan jumlah debit atau kredit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Kurs harus lebih besar dari nol.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Pilih akun untuk setiap baris.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Gagal menyimpan · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Pembukuan ditutup sampai %1. Pilih tanggal yang lebih akhir.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Tidak ada kurs %1 untuk %2. Tambahkan di Pengaturan → Mata uang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” dibatalkan</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periode sebelumnya</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periode berikutnya</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rentang khusus…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>sejak %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Sampai lebih awal dari Dari. Pilih tanggal pada atau setelah %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Pencadangan gagal</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld termin rencana pembayaran ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Tidak dapat membuka “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Tidak dapat menghubungi server pembaruan. Periksa koneksi Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ tersedia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Keluar tanpa menyimpan?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Lihat yang baru</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Berkas tidak diubah. Menampilkan pembukuan contoh, yang tidak akan disimpan.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>mengaktifkan kunci untuk Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>membuka kunci pembukuan Anda</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Tidak dapat menagih termin rencana pembayaran</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sepanjang waktu</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Kuartal dan tahun mengikuti tahun fiskal Anda (mulai %@) · Pengaturan › Tahun fiskal &amp; penutupan</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Per %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Akhir bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Akhir bulan berikutnya</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>Pada tanggal</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Pilih akhir bulan</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>Pada tanggal…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Pilih bulan</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Tahun berikutnya</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
</context>
</TS>
